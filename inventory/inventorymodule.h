#ifndef INVENTORYMODULE_H
#define INVENTORYMODULE_H

// Adds the items-and-stock mappers, business objects and screens to the
// registries. Call once at start, after the master data, before any registry
// is first used.
void registerInventoryModule();

#endif
