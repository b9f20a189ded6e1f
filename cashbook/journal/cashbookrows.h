#ifndef CASHBOOKROWS_H
#define CASHBOOKROWS_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class CashFlowFilter;
class EntityCashFlow;
class QSqlQuery;

// The debit and credit sums and the number of rows of a whole filter, as the
// server counts them; the ending balance is debit minus credit. Amounts in
// minor units.
struct CashBookTotals
{
    qint64 rows = 0;
    qint64 debit = 0;
    qint64 credit = 0;

    qint64 balance() const { return debit - credit; }
};

// The cash book: every money-moving document of a date range read at the
// moment from its own table, the one place that reads the tables of sales,
// purchasing, payables and this module together. Each document is one row on
// its account (a transfer two: its source credited, its destination
// debited); a document whose account or creator is unknown is listed with
// what is known. A purchase order counts with its deposit, the money paid
// on it when it was ordered (its grand total is paid by the purchase that
// receives it). Rows come newest first, a page at a time by the key (date,
// kind of document, id); the totals of the whole filter come with the first
// page. Every value is bound, the type texts too (translations are outside
// text).
class CashBookRows
{
    Q_DECLARE_TR_FUNCTIONS(DataMapperCashFlow)

public:
    // The rows of the filter's page (all rows without one), each a new
    // entity of the parent; totals, when given, are read with the first
    // page. False with *error set when a statement fails.
    static bool read(const CashFlowFilter &filter, QList<EntityCashFlow *> *rows, CashBookTotals *totals,
                     QObject *parent, QString *error);

    // The type texts of the documents, in the language now active.
    static QString depositText() { return tr("Deposit Purchase Order"); }
    static QString purchaseText() { return tr("Purchases"); }
    static QString creditNoteText() { return tr("Credit Note"); }
    static QString paymentText() { return tr("Payment / Pay Bill"); }
    static QString memberPaymentText() { return tr("Member Payment"); }
    static QString commissionText() { return tr("Agent Commission"); }
    static QString salesText() { return tr("Sales"); }
    static QString transferText() { return tr("Transferring Funds"); }
};

#endif
