/*
 * Declares the restaurant table entity, with its code and name as Qt properties.
 */
#ifndef ENTITYMEJA_H
#define ENTITYMEJA_H

#include "hyxentity.h"

#include <QString>

// One of the restaurant's tables, where a dine-in order is opened.
class EntityMeja : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)

public:
    // Invokable so that the meta-object system can build one through newInstance.
    Q_INVOKABLE explicit EntityMeja(QObject *parent = nullptr);
    ~EntityMeja() override;

    // TableModelMeja reads its columns by the property names Kode and Nama.
    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }

private:
    QString m_kode;
    QString m_nama;
};

#endif
