#ifndef ENTITYBANK_H
#define ENTITYBANK_H

#include "hyxentity.h"

#include <QString>

// One account of the chart of accounts. Documents and items refer to it by
// its code, never by its id.
class EntityBank : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(int AccountType READ getAccountType WRITE setAccountType)
    Q_PROPERTY(bool Active READ getActive WRITE setActive)

public:
    Q_INVOKABLE explicit EntityBank(QObject *parent = nullptr);
    ~EntityBank() override;

    QString getKode() const { return m_kode; }
    void setKode(const QString &kode) { m_kode = kode; }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = nama; }
    int getAccountType() const { return m_accountType; }
    void setAccountType(int accountType) { m_accountType = accountType; }
    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Display name of the account's type; empty for a type outside 1 to 9.
    QString getAccountTypeName() const;

private:
    QString m_kode;
    QString m_nama;
    int m_accountType = NoValue;
    bool m_active = true;
};

#endif
