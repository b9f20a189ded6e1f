#ifndef CASHBOOKPARTS_H
#define CASHBOOKPARTS_H

// Each part of the cash book module registers its own mappers, business
// objects, seed rows and screens; registerCashbookModule calls them all.
void registerJournal();
void registerTransfers();

#endif
