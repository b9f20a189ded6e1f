#ifndef SALESMODULE_H
#define SALESMODULE_H

// Adds the sales records (invoices of every kind of sale, dine-in orders
// and their invoices) to the registries. Call once at start, after items
// and stock, before any registry is first used.
void registerSalesModule();

#endif
