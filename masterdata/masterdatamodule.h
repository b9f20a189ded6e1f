#ifndef MASTERDATAMODULE_H
#define MASTERDATAMODULE_H

// Adds the master-data mappers, business objects, screens, dialogs, menu
// entries and seed rows to the registries. Call once at start, before any registry is first used.
void registerMasterdataModule();

#endif
