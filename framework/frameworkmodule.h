#ifndef FRAMEWORKMODULE_H
#define FRAMEWORKMODULE_H

// Adds the framework's own mappers and business objects (configuration,
// history, running numbers) to the application registries. Safe to call more
// than once; the application registries call it before they are built.
void registerFrameworkModule();

#endif
