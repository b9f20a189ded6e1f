#ifndef ENTITYEMPLOYEE_H
#define ENTITYEMPLOYEE_H

#include "hyxentity.h"

#include <QString>

// A member of the serving staff, recorded on each bill.
class EntityEmployee : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(QString Alamat READ getAlamat WRITE setAlamat)
    Q_PROPERTY(QString Telp READ getTelp WRITE setTelp)
    Q_PROPERTY(QString Email READ getEmail WRITE setEmail)

public:
    Q_INVOKABLE explicit EntityEmployee(QObject *parent = nullptr);

    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }
    QString getAlamat() const { return m_alamat; }
    void setAlamat(const QString &alamat) { m_alamat = alamat; }
    QString getTelp() const { return m_telp; }
    void setTelp(const QString &telp) { m_telp = telp; }
    QString getEmail() const { return m_email; }
    // The column takes an empty address but no NULL, which a null text would bind as.
    void setEmail(const QString &email) { m_email = email.isNull() ? QStringLiteral("") : email; }

private:
    QString m_kode;
    QString m_nama;
    QString m_alamat;
    QString m_telp;
    QString m_email = QStringLiteral("");
};

#endif
