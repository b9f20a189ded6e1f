#ifndef CASHBOOKROWS_H
#define CASHBOOKROWS_H

#include "wideamount.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class CashFlowFilter;
class EntityCashFlow;
class QObject;

// The debit and credit sums and the number of rows of a whole filter, as the
// server counts them; the ending balance is debit minus credit. Amounts in
// minor units of the configured locale's currency, exact beyond 64 bits.
struct CashBookTotals
{
    qint64 rows = 0;
    WideAmount::Units debit = 0;
    WideAmount::Units credit = 0;

    WideAmount::Units balance() const { return debit - credit; }
};

// The cash book's rows and totals read by its shared statements
// (CashBookStatements): rows come newest first, a page at a time by the key
// (date, kind of document, id); the totals of the whole filter come with the
// first page.
class CashBookRows
{
    Q_DECLARE_TR_FUNCTIONS(CashBookRows)

public:
    // The rows of the filter's page (all rows without one), each a new
    // entity of the parent; totals, when given, are read with the first
    // page. False with *error set when a statement fails.
    static bool read(const CashFlowFilter &filter, QList<EntityCashFlow *> *rows, CashBookTotals *totals,
                     QObject *parent, QString *error);
};

#endif
