/*
 * Defines the profile's fixed logo name; setLogo stamps that name on any logo it is given, and
 * passing null clears the logo.
 */
#include "entitydataperusahaan.h"

#include "entityimage.h"

const QString EntityDataPerusahaan::LogoName = QStringLiteral("company_logo");

EntityDataPerusahaan::EntityDataPerusahaan(QObject *parent)
    : HYXEntity(parent)
{
}

void EntityDataPerusahaan::setLogo(EntityImage *logo)
{
    if (logo)
        logo->setImageName(LogoName);
    m_logo = logo;
}
