#ifndef CASHBOOKSTATEMENTS_H
#define CASHBOOKSTATEMENTS_H

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class CashFlowFilter;

// The cash book's statements: every money-moving document of a date range
// read at the moment from its own table, the one place that reads the tables
// of sales, purchasing, payables and the cash book together. The cash book
// screen and the report renderer both run them, so the general journal
// report lists the screen's rows with its totals; Qt Core only, as the
// renderer compiles this file without the program's libraries.
// Each document is one row on its account (a transfer two: its source
// credited, its destination debited); a document whose account or creator is
// unknown is listed with what is known. A purchase order counts with its
// deposit, the money paid on it when it was ordered (its grand total is paid
// by the purchase that receives it). Every value is bound, the type texts
// too (translations are outside text).
class CashBookStatements
{
    Q_DECLARE_TR_FUNCTIONS(DataMapperCashFlow)

public:
    using Binds = QList<QPair<QString, QVariant>>;

    // The kinds of document, in the order the rows of one day are listed (a
    // transfer is two rows: its source, then its destination).
    enum DocumentKind {
        DepositKind = 1,
        PurchaseKind,
        CreditNoteKind,
        PaymentKind,
        MemberPaymentKind,
        CommissionKind,
        SalesKind,
        JournalEntryKind,
        TransferFromKind,
        TransferToKind
    };

    // The columns of the rows statement, in order. Amounts are numbers in
    // major units with their currency beside them; a row is on one side, its
    // other side zero with an empty currency.
    enum Column {
        Date,
        Kind,
        Id,
        Number,
        AccountCode,
        AccountName,
        CreditAmount,
        CreditCurrency,
        DebitAmount,
        DebitCurrency,
        Note,
        Type,
        CreatedBy,
        UserName
    };

    // The number of rows of the filter and the sums of their debit and
    // credit amounts, one row.
    static QString totals(const CashFlowFilter &filter, Binds *binds);
    // Every row of the filter with its creator's user name, unordered: the
    // caller adds a page condition (pageAfter) and an order.
    static QString rows(const CashFlowFilter &filter, Binds *binds);
    // The condition that keeps the rows after a page's last row, newest
    // first; to be added to rows().
    static QString pageAfter(const QVariant &date, const QVariant &kind, int id, Binds *binds);
    // Newest first, or oldest first: by date, then the kind of document (so
    // a transfer's two rows stay together), then the document.
    static QString newestFirst();
    static QString oldestFirst();
    // A month's read is small: the parallel workers the server may start for
    // a union over every document table take longer to start than the read
    // itself on a busy server. Run inside the read's own transaction.
    static QString serialRead();

    // The type texts of the documents, in the language now active.
    static QString depositText() { return tr("Deposit Purchase Order"); }
    static QString purchaseText() { return tr("Purchases"); }
    static QString creditNoteText() { return tr("Credit Note"); }
    static QString paymentText() { return tr("Payment / Pay Bill"); }
    static QString memberPaymentText() { return tr("Member Payment"); }
    static QString commissionText() { return tr("Agent Commission"); }
    static QString salesText() { return tr("Sales"); }
    static QString transferText() { return tr("Transferring Funds"); }
    // The type text of a row of the kind (its Kind column) in the language
    // now active; a journal entry, or a kind not known, has the text it
    // stored.
    static QString typeText(int kind, const QString &stored);
};

#endif
