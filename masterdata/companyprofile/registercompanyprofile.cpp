/*
 * Registers the company profile parts: typed getters on the mapper and business registries,
 * factories for both mappers and for the business object, the dialog launcher with its menu
 * action, and an install seed that stores a default profile. The keys the getters look up must
 * match the keys given to the factories here.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessdataperusahaan.h"
#include "datamapperdataperusahaan.h"
#include "datamapperimages.h"
#include "dialogdataperusahaan.h"
#include "dialoglaunchers.h"
#include "entitydataperusahaan.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tablewords.h"

DataMapperImages *PosMapperRegistry::getImages() const
{
    // The static cast relies on the factory under this key always producing a DataMapperImages.
    return static_cast<DataMapperImages *>(get(QStringLiteral("images")));
}

DataMapperDataPerusahaan *PosMapperRegistry::getDataPerusahaan() const
{
    return static_cast<DataMapperDataPerusahaan *>(get(QStringLiteral("data perusahaan")));
}

BusinessDataPerusahaan *PosBusinessRegistry::getCompanyProfile() const
{
    return static_cast<BusinessDataPerusahaan *>(get(QStringLiteral("Company Profile")));
}

namespace {

void insertCompanyProfile(const InstallSeeds::Report &report)
{
    BusinessDataPerusahaan *business = PosBusinessRegistry::instance()->getCompanyProfile();
    // The profile lives on the stack and has no id, so updateData inserts it; it also has no logo,
    // so no image is written.
    EntityDataPerusahaan profile;
    profile.setNamaPerusahaan(QStringLiteral("VelkApp"));
    profile.setAlamat(QStringLiteral("Denpasar"));
    profile.setTelp(QStringLiteral("0361 555 0100"));
    // A failure is passed to the seed report instead of being raised here.
    if (!business->updateData(&profile))
        report(business->errorString());
}

}

void registerCompanyProfile()
{
    TableWords::add(QStringLiteral("images"), QT_TRANSLATE_NOOP("TableWords", "Company profile"));
    PosMapperRegistry::addFactory(QStringLiteral("images"), 20,
                                  [](HYXMapperRegistry *r) { return new DataMapperImages(r); });
    TableWords::add(QStringLiteral("data_perusahaan"), QT_TRANSLATE_NOOP("TableWords", "Company profile"));
    PosMapperRegistry::addFactory(QStringLiteral("data perusahaan"), 70,
                                  [](HYXMapperRegistry *r) { return new DataMapperDataPerusahaan(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Company Profile"), 70, [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // The business factory fetches both mappers from the mapper registry, so both must be
        // available when this factory runs.
        return new BusinessDataPerusahaan(r, mappers->getDataPerusahaan(), mappers->getImages());
    });
    DialogLaunchers::add(QStringLiteral("DialogDataPerusahaan"), &DialogDataPerusahaan::launch);
    ActionBindings::bindDialog(QStringLiteral("actionPerusahaan"), QStringLiteral("Company Profile"),
                               QStringLiteral("DialogDataPerusahaan"));
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("company profile"), 10, &insertCompanyProfile);
}
