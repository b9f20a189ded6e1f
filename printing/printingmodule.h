#ifndef PRINTINGMODULE_H
#define PRINTINGMODULE_H

// Adds the printer types and the printer configurations to the registries
// and their rows to a fresh installation. Call once at start, after the
// sales, before any registry is first used.
void registerPrintingModule();

#endif
