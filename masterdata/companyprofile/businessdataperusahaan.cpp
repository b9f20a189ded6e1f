/*
 * Business logic for the company profile, which reads the single profile with its logo and saves
 * them back through two mappers, the profile first. getData clears both mappers' errors after each
 * lookup, so a missing row or a failed query just gives null or no logo. updateData first inserts
 * or updates the profile and stops there on failure; only then, and only if a logo is attached,
 * does it store the logo through callMapper.
 */
#include "businessdataperusahaan.h"

#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "entitydataperusahaan.h"
#include "entityimage.h"

BusinessDataPerusahaan::BusinessDataPerusahaan(QObject *parent, DataMapperDataPerusahaan *mapper,
                                               DataMapperImages *imagesMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_imagesMapper(imagesMapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Company Profile"));
}

QString BusinessDataPerusahaan::permissionName(int key) const
{
    // Only one permission key exists, so any other key falls through to an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case MANAGE_DATA_PERUSAHAAN:
        return tr("Manage company info");
    }
    return QString();
}

EntityDataPerusahaan *BusinessDataPerusahaan::getData()
{
    EntityDataPerusahaan *profile = m_mapper->findFirst();
    m_mapper->clearError();
    if (!profile)
        return nullptr;
    EntityImage *logo = m_imagesMapper->findByName(EntityDataPerusahaan::LogoName);
    m_imagesMapper->clearError();
    if (logo) {
        // Whoever frees the profile frees its logo with it.
        logo->setParent(profile);
        profile->setLogo(logo);
    }
    return profile;
}

bool BusinessDataPerusahaan::updateData(EntityDataPerusahaan *profile)
{
    // An id equal to NoValue means the profile was never stored, so it is inserted rather than
    // updated.
    const bool saved = profile->getId() == HYXEntity::NoValue ? insert(profile) : update(profile);
    if (!saved)
        return false;
    EntityImage *logo = profile->getLogo();
    return !logo
        || callMapper(m_imagesMapper, QStringLiteral("updateData"), [&] { return m_imagesMapper->saveImage(logo); });
}
