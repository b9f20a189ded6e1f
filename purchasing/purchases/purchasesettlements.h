#ifndef PURCHASESETTLEMENTS_H
#define PURCHASESETTLEMENTS_H

#include <QList>
#include <QString>

// What the supplier's credit notes and payments have taken off a purchase,
// read from the one place that knows their tables: a cancelled credit note
// takes nothing off, and a table whose module this database does not have
// yet counts as nothing.
class PurchaseSettlements
{
public:
    // Stores again for each purchase what was taken off it, what it still
    // owes and its status, by the rule of BusinessPurchases::calculateStatus,
    // in one statement for all of them (their lines are not written again),
    // on the calling thread's connection, inside the caller's transaction
    // when one is open. Ids given twice are summed once, NoValue is skipped;
    // no id, no statement. False with *error set when a statement fails or a
    // purchase is missing.
    static bool resum(const QList<int> &acquisitionIds, QString *error);

    static constexpr int CreditNoteCancelled = 4;
};

#endif
