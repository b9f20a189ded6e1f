/*
 * Registers the images and company data mappers, a Company Profile business object built on both,
 * and a launcher for the company data dialog; this part adds no list tab.
 */
#include "masterdataparts.h"

#include "businessdataperusahaan.h"
#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "dialogdataperusahaan.h"
#include "dialoglaunchers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"

DataMapperImages *PosMapperRegistry::getImages() const
{
    return static_cast<DataMapperImages *>(get(QStringLiteral("images")));
}

DataMapperDataPerusahaan *PosMapperRegistry::getDataPerusahaan() const
{
    // The key contains a space; the getter and addFactory must spell it the same way.
    return static_cast<DataMapperDataPerusahaan *>(get(QStringLiteral("data perusahaan")));
}

BusinessDataPerusahaan *PosBusinessRegistry::getCompanyProfile() const
{
    return static_cast<BusinessDataPerusahaan *>(get(QStringLiteral("Company Profile")));
}

void registerCompanyProfile()
{
    PosMapperRegistry::addFactory(QStringLiteral("images"),
                                  [](HYXMapperRegistry *r) { return new DataMapperImages(r); });
    PosMapperRegistry::addFactory(QStringLiteral("data perusahaan"),
                                  [](HYXMapperRegistry *r) { return new DataMapperDataPerusahaan(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Company Profile"), [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // Both mappers are fetched when the business object is built, under the keys images and
        // data perusahaan.
        return new BusinessDataPerusahaan(r, mappers->getDataPerusahaan(), mappers->getImages());
    });
    DialogLaunchers::add(QStringLiteral("DialogDataPerusahaan"), &DialogDataPerusahaan::launch);
}
