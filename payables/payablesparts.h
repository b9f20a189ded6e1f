#ifndef PAYABLESPARTS_H
#define PAYABLESPARTS_H

// Each part of the payables module registers its own mappers, business
// objects and seed rows; registerPayablesModule calls them all.
void registerCreditNotes();
void registerSupplierPayments();

#endif
