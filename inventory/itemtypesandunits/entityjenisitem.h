#ifndef ENTITYJENISITEM_H
#define ENTITYJENISITEM_H

#include "hyxentity.h"

#include <QString>

// The category of an item (foods, drinks …). The code is the stable key that
// kitchen printers use to pick the order lines they receive.
class EntityJenisItem : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)

public:
    Q_INVOKABLE explicit EntityJenisItem(QObject *parent = nullptr);

    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }

private:
    QString m_kode;
    QString m_nama;
};

#endif
