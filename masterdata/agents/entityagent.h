/*
 * Holds one sales agent's contact data, bank details, linked account and commission percentage.
 * These are exposed as Qt properties so the mapper and the property-based list model can read and
 * write them by name. The five contact texts are kept non-null through notNull, while the account
 * number, holder name and notes are stored as given. The linked account is held through a
 * QPointer, so it reads as null once that account object is destroyed.
 */
#ifndef ENTITYAGENT_H
#define ENTITYAGENT_H

#include "entitybank.h"
#include "hyxentity.h"

#include <QPointer>
#include <QString>

// A sales agent who brings guests and earns CommisionPerc percent of their
// bills. The linked account is its child (as the mapper and the form link
// it), so it goes with the agent.
class EntityAgent : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(QString Alamat READ getAlamat WRITE setAlamat)
    Q_PROPERTY(QString Telp READ getTelp WRITE setTelp)
    Q_PROPERTY(QString Email READ getEmail WRITE setEmail)
    Q_PROPERTY(QString NoRek READ getNoRek WRITE setNoRek)
    Q_PROPERTY(QString NoRekAtasNama READ getNoRekAtasNama WRITE setNoRekAtasNama)
    Q_PROPERTY(QString Notes READ getNotes WRITE setNotes)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)
    Q_PROPERTY(double CommisionPerc READ getCommisionPerc WRITE setCommisionPerc)

public:
    Q_INVOKABLE explicit EntityAgent(QObject *parent = nullptr);
    ~EntityAgent() override;

    QString getKode() const { return m_kode; }
    // For example, setKode(QString()) stores "" so isNull() is false, whereas setNoRek(QString())
    // keeps a null string.
    void setKode(const QString &kode) { m_kode = notNull(kode); }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = notNull(nama); }
    QString getAlamat() const { return m_alamat; }
    void setAlamat(const QString &alamat) { m_alamat = notNull(alamat); }
    QString getTelp() const { return m_telp; }
    void setTelp(const QString &telp) { m_telp = notNull(telp); }
    QString getEmail() const { return m_email; }
    void setEmail(const QString &email) { m_email = notNull(email); }
    QString getNoRek() const { return m_noRek; }
    void setNoRek(const QString &noRek) { m_noRek = noRek; }
    QString getNoRekAtasNama() const { return m_noRekAtasNama; }
    void setNoRekAtasNama(const QString &name) { m_noRekAtasNama = name; }
    QString getNotes() const { return m_notes; }
    void setNotes(const QString &notes) { m_notes = notes; }
    EntityBank *getBank() const { return m_bank; }
    // Only the pointer is stored; this setter does not change the account's parent.
    void setBank(EntityBank *bank) { m_bank = bank; }
    double getCommisionPerc() const { return m_commisionPerc; }
    void setCommisionPerc(double percentage) { m_commisionPerc = percentage; }

private:
    // Their columns are NOT NULL: an empty text is stored as one, not as NULL.
    static QString notNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

    // These start as empty but non-null strings, so a new agent already meets the NOT NULL
    // columns.
    QString m_kode = QStringLiteral("");
    QString m_nama = QStringLiteral("");
    QString m_alamat = QStringLiteral("");
    QString m_telp = QStringLiteral("");
    QString m_email = QStringLiteral("");
    QString m_noRek;
    QString m_noRekAtasNama;
    QString m_notes;
    QPointer<EntityBank> m_bank;
    // A percentage, which the form limits to 0 to 100; 0 means no commission.
    double m_commisionPerc = 0.0;
};

#endif
