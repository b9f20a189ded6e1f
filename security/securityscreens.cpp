#include "securityscreens.h"

#include "accesscheck.h"
#include "businessuseraccess.h"
#include "tabfactories.h"
#include "tabkeytable.h"
#include "tabuser.h"
#include "tabuseraccess.h"
#include "tabusergroup.h"

void registerSecurityScreens()
{
    TabFactories::add(QStringLiteral("TabUser"), newTabInstance<TabUser>);
    TabFactories::add(QStringLiteral("TabUserGroup"), newTabInstance<TabUserGroup>);
    TabFactories::add(QStringLiteral("TabUserAccess"), newTabInstance<TabUserAccess>);
    TabFactories::add(QStringLiteral("TabKeyTable"), newTabInstance<TabKeyTable>);
    AccessCheck::check = [](const QString &businessName, int permissionKey) {
        return BusinessUserAccess::checkAccess(businessName, permissionKey, nullptr);
    };
    AccessCheck::checkRecord = [](const QString &businessName, int permissionKey, HYXEntity *record) {
        return BusinessUserAccess::checkAccess(businessName, permissionKey, record);
    };
}
