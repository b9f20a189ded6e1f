#ifndef PAYABLESMODULE_H
#define PAYABLESMODULE_H

// Adds credit notes and supplier payments to the registries, with their
// running numbers. Call once at start, after purchasing, before any
// registry is first used.
void registerPayablesModule();

#endif
