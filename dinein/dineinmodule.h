#ifndef DINEINMODULE_H
#define DINEINMODULE_H

// Adds the dine-in screens to the registries. Call once at start, after the
// printing, before any registry is first used.
void registerDineinModule();

#endif
