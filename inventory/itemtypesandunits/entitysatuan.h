#ifndef ENTITYSATUAN_H
#define ENTITYSATUAN_H

#include "hyxentity.h"

#include <QString>

// The unit of measure an item is counted and stocked in (a kilogram, a portion …).
class EntitySatuan : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)

public:
    Q_INVOKABLE explicit EntitySatuan(QObject *parent = nullptr);

    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }
    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }

private:
    QString m_nama;
    QString m_kode;
};

#endif
