#ifndef MASTERDATAMODULE_H
#define MASTERDATAMODULE_H

// Adds the master-data mappers, business objects, screens and dialogs to the
// registries. Call once at start, before any registry is first used.
void registerMasterdataModule();

#endif
