#ifndef CASHBOOKMODULE_H
#define CASHBOOKMODULE_H

// The cash book and journal entries ("Journal Transaction", mapper "cash
// flow") and the fund transfers ("Accounting Transaction"), with their
// running numbers "KK" and "TR" and their screens. Safe to call more than
// once.
void registerCashbookModule();

#endif
