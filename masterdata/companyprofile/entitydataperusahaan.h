#ifndef ENTITYDATAPERUSAHAAN_H
#define ENTITYDATAPERUSAHAAN_H

#include "entityimage.h"
#include "hyxentity.h"

#include <QPointer>
#include <QString>

// The restaurant's own business details. The logo is stored apart, as a
// named image; the profile holds it without owning it.
class EntityDataPerusahaan : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString NamaPerusahaan READ getNamaPerusahaan WRITE setNamaPerusahaan)
    Q_PROPERTY(QString Alamat READ getAlamat WRITE setAlamat)
    Q_PROPERTY(QString Telp READ getTelp WRITE setTelp)
    Q_PROPERTY(QString Fax READ getFax WRITE setFax)
    Q_PROPERTY(QString NPWP READ getNPWP WRITE setNPWP)
    Q_PROPERTY(QString TanggalPKP READ getTanggalPKP WRITE setTanggalPKP)

public:
    static const QString LogoName;

    Q_INVOKABLE explicit EntityDataPerusahaan(QObject *parent = nullptr);

    QString getNamaPerusahaan() const { return m_namaPerusahaan; }
    void setNamaPerusahaan(const QString &value) { m_namaPerusahaan = value; }
    QString getAlamat() const { return m_alamat; }
    void setAlamat(const QString &value) { m_alamat = value; }
    QString getTelp() const { return m_telp; }
    void setTelp(const QString &value) { m_telp = value; }
    QString getFax() const { return m_fax; }
    void setFax(const QString &value) { m_fax = value; }
    QString getNPWP() const { return m_npwp; }
    void setNPWP(const QString &value) { m_npwp = value; }
    QString getTanggalPKP() const { return m_tanggalPKP; }
    void setTanggalPKP(const QString &value) { m_tanggalPKP = value; }

    EntityImage *getLogo() const { return m_logo; }
    // Names the image "company_logo".
    void setLogo(EntityImage *logo);

private:
    QString m_namaPerusahaan;
    QString m_alamat;
    QString m_telp;
    QString m_fax;
    QString m_npwp;
    QString m_tanggalPKP;
    // Not owned; a logo freed elsewhere reads as none.
    QPointer<EntityImage> m_logo;
};

#endif
