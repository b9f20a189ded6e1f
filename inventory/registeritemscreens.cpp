/*
 * Registers the item and opening-stock screens with the tab factory under their class names.
 */
#include "inventoryparts.h"

#include "tabfactories.h"
#include "tabitem.h"
#include "tabstokawal.h"

void registerItemScreens()
{
    TabFactories::add(QStringLiteral("TabItem"), &newTabInstance<TabItem>);
    TabFactories::add(QStringLiteral("TabStokAwal"), &newTabInstance<TabStokAwal>);
}
