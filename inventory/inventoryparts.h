#ifndef INVENTORYPARTS_H
#define INVENTORYPARTS_H

// Each part of the stock module registers its own mappers, business objects,
// screens, menu entries and seed rows; registerInventoryModule calls them all.
void registerItemTypesAndUnits();
void registerItems();
void registerStock();
void registerItemScreens();

#endif
