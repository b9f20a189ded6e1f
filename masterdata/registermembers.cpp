/*
 * Files the member mapper, business object and list tab with their registries, and reads the first
 * two back by key. The keys "member" and "Member" must match those in the getters exactly.
 */
#include "masterdataparts.h"

#include "businessmember.h"
#include "datamappermember.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tabmember.h"

DataMapperMember *PosMapperRegistry::getMember() const
{
    return static_cast<DataMapperMember *>(get(QStringLiteral("member")));
}

BusinessMember *PosBusinessRegistry::getMember() const
{
    return static_cast<BusinessMember *>(get(QStringLiteral("Member")));
}

void registerMembers()
{
    PosMapperRegistry::addFactory(QStringLiteral("member"),
                                  [](HYXMapperRegistry *registry) { return new DataMapperMember(registry); });
    PosBusinessRegistry::addFactory(QStringLiteral("Member"), [](HYXBusinessRegistry *registry) {
        // The business object gets its mapper through the getter, so it depends on the "member"
        // factory.
        return new BusinessMember(registry, PosMapperRegistry::instance()->getMember());
    });
    TabFactories::add(QStringLiteral("TabMember"), newTabInstance<TabMember>);
}
