/*
 * Registers the member master data: the mapper under member, a business object under Member built
 * on it, the list tab with its menu action, a table caption and one seed member for the Pos
 * install, plus typed getters that read those entries back by the same keys.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessmember.h"
#include "datamappermember.h"
#include "entitymember.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tablewords.h"
#include "tabmember.h"

DataMapperMember *PosMapperRegistry::getMember() const
{
    return static_cast<DataMapperMember *>(get(QStringLiteral("member")));
}

BusinessMember *PosBusinessRegistry::getMember() const
{
    return static_cast<BusinessMember *>(get(QStringLiteral("Member")));
}

namespace {

void insertMember(const InstallSeeds::Report &report)
{
    BusinessMember *business = PosBusinessRegistry::instance()->getMember();
    EntityMember member;
    member.setKode(QStringLiteral("m123"));
    member.setNama(QStringLiteral("member 1"));
    member.setAlamat(QStringLiteral("Jl. Teuku Umar 5, Denpasar"));
    member.setTelp(QStringLiteral("0361 555 0111"));
    member.setEmail(QStringLiteral("member1@example.com"));
    // A failed seed insert is reported through the callback with the business error text instead
    // of stopping setup.
    if (!business->insert(&member))
        report(business->errorString());
}

}

void registerMembers()
{
    TableWords::add(QStringLiteral("member"), QT_TRANSLATE_NOOP("TableWords", "Members"));
    PosMapperRegistry::addFactory(QStringLiteral("member"), 60,
                                  [](HYXMapperRegistry *registry) { return new DataMapperMember(registry); });
    PosBusinessRegistry::addFactory(QStringLiteral("Member"), 140, [](HYXBusinessRegistry *registry) {
        // The mapper is fetched from the mapper registry under member when the business object is
        // created.
        return new BusinessMember(registry, PosMapperRegistry::instance()->getMember());
    });
    TabFactories::add(QStringLiteral("TabMember"), newTabInstance<TabMember>);
    ActionBindings::bindTab(QStringLiteral("actionMember"), QStringLiteral("TabMember"));
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("member"), 80, &insertMember);
}
