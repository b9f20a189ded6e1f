/*
 * Registers every inventory part once; any later call returns at once.
 */
#include "inventorymodule.h"

#include "inventoryparts.h"

void registerInventoryModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerItemTypesAndUnits();
    registerItems();
    registerStock();
    registerItemScreens();
}
