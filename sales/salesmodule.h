#ifndef SALESMODULE_H
#define SALESMODULE_H

// Adds the sales records (invoices of every kind of sale, dine-in and
// take-away orders) to the registries. Call once at start, after items
// and stock, before any registry is first used.
void registerSalesModule();

#endif
