/*
 * Member entity exposing code, name, address, phone, e-mail, expiry date and discount as Qt
 * properties, so mapped columns and property-based list columns can read and write them by name.
 * Every text setter runs its value through notNull.
 */
#ifndef ENTITYMEMBER_H
#define ENTITYMEMBER_H

#include "hyxentity.h"

#include <QDate>
#include <QString>

// A registered customer. The membership is valid up to and including
// ExpiredDate; DiscountPercentage is a percentage (10 means 10 %).
class EntityMember : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString Kode READ getKode WRITE setKode)
    Q_PROPERTY(QString Nama READ getNama WRITE setNama)
    Q_PROPERTY(QString Alamat READ getAlamat WRITE setAlamat)
    Q_PROPERTY(QString Telp READ getTelp WRITE setTelp)
    Q_PROPERTY(QString Email READ getEmail WRITE setEmail)
    Q_PROPERTY(QDate ExpiredDate READ getExpiredDate WRITE setExpiredDate)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)

public:
    // Invokable so that it can be created through the meta-object.
    Q_INVOKABLE explicit EntityMember(QObject *parent = nullptr);

    QString getKode() const { return m_kode; }
    // For example a default-constructed QString becomes an empty string, while "m123" is kept as
    // it is.
    void setKode(const QString &kode) { m_kode = notNull(kode); }
    QString getNama() const { return m_nama; }
    void setNama(const QString &nama) { m_nama = notNull(nama); }
    QString getAlamat() const { return m_alamat; }
    void setAlamat(const QString &alamat) { m_alamat = notNull(alamat); }
    QString getTelp() const { return m_telp; }
    void setTelp(const QString &telp) { m_telp = notNull(telp); }
    QString getEmail() const { return m_email; }
    void setEmail(const QString &email) { m_email = notNull(email); }
    QDate getExpiredDate() const { return m_expiredDate; }
    void setExpiredDate(const QDate &date) { m_expiredDate = date; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }

private:
    // Their columns are NOT NULL: an empty text is stored as one, not as NULL.
    static QString notNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

    // The texts start empty rather than null, matching what the setters enforce.
    QString m_kode = QStringLiteral("");
    QString m_nama = QStringLiteral("");
    QString m_alamat = QStringLiteral("");
    QString m_telp = QStringLiteral("");
    QString m_email = QStringLiteral("");
    // An invalid date is read as no expiry by the member form.
    QDate m_expiredDate;
    // Starts at zero, which is no discount.
    double m_discountPercentage = 0.0;
};

#endif
