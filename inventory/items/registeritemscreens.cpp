/*
 * Registers the four inventory tabs by class name and binds four named actions to them; each name
 * passed to bindTab must be one that was added to TabFactories.
 */
#include "inventoryparts.h"

#include "actionbindings.h"
#include "tabfactories.h"
#include "tabinventoryadj.h"
#include "tabitem.h"
#include "tabkartustok.h"
#include "tabstokawal.h"

void registerItemScreens()
{
    // Each factory builds its tab through newTabInstance of that class.
    TabFactories::add(QStringLiteral("TabItem"), &newTabInstance<TabItem>);
    TabFactories::add(QStringLiteral("TabStokAwal"), &newTabInstance<TabStokAwal>);
    TabFactories::add(QStringLiteral("TabInventoryAdj"), &newTabInstance<TabInventoryAdj>);
    TabFactories::add(QStringLiteral("TabKartuStok"), &newTabInstance<TabKartuStok>);
    ActionBindings::bindTab(QStringLiteral("actionItem"), QStringLiteral("TabItem"));
    ActionBindings::bindTab(QStringLiteral("actionStok_Awal"), QStringLiteral("TabStokAwal"));
    ActionBindings::bindTab(QStringLiteral("actionInventory_Adjustment"), QStringLiteral("TabInventoryAdj"));
    ActionBindings::bindTab(QStringLiteral("actionKartu_Stok"), QStringLiteral("TabKartuStok"));
}
