#ifndef PURCHASINGMODULE_H
#define PURCHASINGMODULE_H

// Adds purchase orders and purchases to the registries, with their running
// numbers. Call once at start, after items and stock, before any registry is
// first used.
void registerPurchasingModule();

#endif
