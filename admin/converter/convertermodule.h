#ifndef CONVERTERMODULE_H
#define CONVERTERMODULE_H

// Makes the legacy-database converter available from the main window's
// Configuration menu. Call once at start, after purchasing and payables.
void registerConverterModule();

#endif
