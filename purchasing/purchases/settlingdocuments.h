#ifndef SETTLINGDOCUMENTS_H
#define SETTLINGDOCUMENTS_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The supplier's documents that hold on to a stored purchase: the credit
// notes that returned its lines and took money off it, and the payments
// that paid it. Read on the calling thread's connection (inside the
// caller's transaction, once the purchase's row is locked); a cancelled
// credit note holds nothing, and a table whose module this database does
// not have yet holds nothing either.
class SettlingDocuments
{
    Q_DECLARE_TR_FUNCTIONS(SettlingDocuments)

public:
    struct Returned
    {
        int quantity = 0;
        // The numbers of the credit notes, in order.
        QStringList notes;
    };
    // What was returned of each of the purchase lines, by line id; lines
    // nothing was returned of are not there.
    static bool returnedOf(const QList<int> &lineIds, QHash<int, Returned> *returned, QString *error);

    // The credit notes and payments that took money off the purchase, each
    // as its kind and number with the amount ("credit note NR0325-0001
    // (25.00)"), credit notes first, and what they took together.
    static bool takenOffBy(int acquisitionId, QStringList *documents, double *total, QString *error);

    // The credit notes (cancelled ones too) and payments that refer to the
    // purchase, returning its lines, taking money off it or paying it, each
    // as its kind and number ("credit note NR0325-0001"), credit notes
    // first; only those of a supplier other than exceptSupplierId, unless
    // that is NoValue.
    static bool referringTo(int acquisitionId, int exceptSupplierId, QStringList *documents, QString *error);
};

#endif
