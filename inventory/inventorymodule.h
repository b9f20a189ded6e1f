#ifndef INVENTORYMODULE_H
#define INVENTORYMODULE_H

// Adds the items-and-stock mappers, business objects, screens, menu entries,
// seed rows and the dashboard's sales summaries to the registries. Call once
// at start, after the master data, before any registry is first used.
void registerInventoryModule();

#endif
