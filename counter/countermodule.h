#ifndef COUNTERMODULE_H
#define COUNTERMODULE_H

// Adds the counter-sale screens (fast food, take-away) to the registries.
// Call once at start, after the dine-in module, before any registry is
// first used.
void registerCounterModule();

#endif
