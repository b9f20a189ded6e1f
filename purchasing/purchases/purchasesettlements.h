#ifndef PURCHASESETTLEMENTS_H
#define PURCHASESETTLEMENTS_H

#include <QString>

// What the supplier's credit notes and payments have taken off a purchase,
// read from the one place that knows their tables: a cancelled credit note
// takes nothing off, and a table whose module this database does not have
// yet counts as nothing.
class PurchaseSettlements
{
public:
    // The sum in major units; false with *error set when a statement fails.
    static bool takenOff(int acquisitionId, double *amount, QString *error);

    static constexpr int CreditNoteCancelled = 4;
};

#endif
