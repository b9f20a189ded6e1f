#ifndef PURCHASESETTLEMENTS_H
#define PURCHASESETTLEMENTS_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// What the supplier's credit notes and payments have taken off a purchase,
// read from the one place that knows their tables: a cancelled credit note
// takes nothing off, and a table whose module this database does not have
// yet counts as nothing. A credit note counts at most its own grand total,
// and notes and payments together at most what the purchase owed after
// what was paid with it.
class PurchaseSettlements
{
    Q_DECLARE_TR_FUNCTIONS(PurchaseSettlements)

public:
    // Stores again for each purchase what was taken off it, what it still
    // owes and its status, by the rule of BusinessPurchases::calculateStatus,
    // and the current user as the one who changed it, in one statement for
    // all of them (their lines are not written again), on the calling
    // thread's connection, inside the caller's transaction when one is open.
    // Ids given twice are summed once, NoValue is skipped; no id, no
    // statement. False with *error set when a statement fails or a purchase
    // is missing.
    static bool resum(const QList<int> &acquisitionIds, QString *error);

    // A purchase's amount paid, other payments and what it owes, in minor
    // units of its currency.
    struct Figures
    {
        qint64 amountPaid = 0;
        qint64 otherPayment = 0;
        qint64 netDue = 0;
    };
    // A purchase whose figures keepPaidBefore changed, as it found and left
    // them.
    struct Refigured
    {
        QString number;
        QString supplierCode;
        QString currency;
        Figures before;
        Figures after;
    };
    // A purchase whose other payments held an amount that none of its
    // credit notes and payments explains, which keepPaidBefore kept counted
    // as paid although it cannot tell what it was.
    struct Unplaced
    {
        QString number;
        QString supplierCode;
        QString currency;
        qint64 amount = 0;
    };
    // Brings the figures of a database an earlier version kept to today's
    // rules, for every purchase in two statements: other payments re-summed
    // from its credit notes and payments (a cancelled note counts nothing),
    // what it owes and its status from them. The earlier version counted
    // every note among other payments, cancelled or not: that is the only
    // change of what a purchase owes. The part of its other payments that
    // its notes and payments do not explain as that version counted them (a
    // conversion's deposit and credit, or a payment deleted since) stays
    // counted as paid: it moves to the amount paid, so the purchase owes what
    // it owed and a later re-sum keeps it. Only purchases whose figures
    // change are written, and listed in *changed by number; *toCheck lists by
    // number those whose part could also be a deleted payment, as something
    // wrote them after they were stored, with the part. A second run changes
    // and lists nothing. False with *error set when a statement fails.
    static bool keepPaidBefore(QList<Refigured> *changed, QList<Unplaced> *toCheck, QString *error);

    // The documents that settle a purchase.
    enum class Settling { Payment, CreditNote };
    // What a purchase still owes as a settling document sees it: its own
    // stored part on the purchase counted as owed.
    struct Owed
    {
        QString number;
        int supplierId = 0;
        QString currency;
        double amount = 0;
    };
    // Inside the caller's transaction: locks the purchases given and those of
    // the purchase lines given, in id order (every save that settles a
    // purchase takes the same locks in the same order, so they take turns
    // and never wait for each other), and reads what each owes, the stored
    // part of the document (by, documentId) counted as owed. Purchases that
    // are not there are left out. False with *error set when the statement
    // fails.
    static bool lockOwed(const QList<int> &acquisitionIds, const QList<int> &acquisitionDetailIds, Settling by,
                         int documentId, QHash<int, Owed> *owed, QString *error);

    // Removes a purchase with remove (its own delete, which files its own
    // errors) in one transaction, the purchase locked first as the documents
    // that settle it lock it; refused before the delete, with *refusal
    // naming the credit note or payment, while one refers to it.
    static bool removeUnreferenced(int acquisitionId, const std::function<bool()> &remove, QString *refusal);

    static constexpr int CreditNoteCancelled = 4;
};

#endif
