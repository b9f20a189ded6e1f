/*
 * Makes the four security screens reachable. Each tab class is filed under a string key, and each
 * menu action is bound to one of those keys, so the two strings must match. Finally it installs
 * BusinessUserAccess::checkAccess as the hook behind AccessCheck, which checks such as
 * TabKeyTable::on_btnEdit_clicked go through.
 */
#include "securityscreens.h"

#include "accesscheck.h"
#include "actionbindings.h"
#include "businessuseraccess.h"
#include "tabfactories.h"
#include "tabkeytable.h"
#include "tabuser.h"
#include "tabuseraccess.h"
#include "tabusergroup.h"

void registerSecurityScreens()
{
    // The key is the string that ActionBindings::bindTab refers to below.
    TabFactories::add(QStringLiteral("TabUser"), newTabInstance<TabUser>);
    TabFactories::add(QStringLiteral("TabUserGroup"), newTabInstance<TabUserGroup>);
    TabFactories::add(QStringLiteral("TabUserAccess"), newTabInstance<TabUserAccess>);
    TabFactories::add(QStringLiteral("TabKeyTable"), newTabInstance<TabKeyTable>);
    ActionBindings::bindTab(QStringLiteral("actionUser"), QStringLiteral("TabUser"));
    ActionBindings::bindTab(QStringLiteral("actionUser_group"), QStringLiteral("TabUserGroup"));
    ActionBindings::bindTab(QStringLiteral("actionUser_access"), QStringLiteral("TabUserAccess"));
    ActionBindings::bindTab(QStringLiteral("actionRunning_Numbers"), QStringLiteral("TabKeyTable"));
    // Until this runs, AccessCheck has no hook from this module.
    AccessCheck::setHook(BusinessUserAccess::checkAccess);
}
