#ifndef ACCOUNTSMODULE_H
#define ACCOUNTSMODULE_H

// Adds the customer-account screens (sales invoices, member payments, agent
// commissions) to the registries. Call once at start, after the counter
// module, before any registry is first used.
void registerAccountsModule();

#endif
