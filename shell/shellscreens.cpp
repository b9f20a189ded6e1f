/*
 * Registers the dashboard's factory under its class name with TabFactories.
 */
#include "shellscreens.h"

#include "tabdashboard.h"
#include "tabfactories.h"

void registerShellScreens()
{
    TabFactories::add(QStringLiteral("TabDashboard"), &newTabInstance<TabDashboard>);
}
