/*
 * Builds the cash book's SQL as one union all with one branch for each kind of document, each
 * mapping its table onto the same thirteen columns. The union is built once and kept; totals() and
 * rows() wrap it with the filter's conditions, and the reader adds pageAfter and an order. Every
 * value goes into the binds under a named placeholder, so the text changes only with the filter's
 * side and whether an account code is set.
 */
#include "cashbookstatements.h"

#include "cashflowfilter.h"

#include <QStringList>

namespace {

// One kind of document: its table, date column, account and sides. The
// kinds' numbers order the rows of one day and tell apart the two rows of
// a transfer in the page key.
struct DocumentBranch
{
    int kind;
    const char *table;
    const char *dateColumn;
    const char *number;
    // The account: a join on bank, and the code the row shows.
    const char *accountJoin;
    const char *accountCode;
    // The amount and its currency on the side it is booked; the other side
    // is zero.
    const char *amount;
    const char *currency;
    // True books the amount in the debit pair of columns, false in the credit pair.
    bool debit;
    const char *note;
    // The bound type text.
    const char *typeBind;
    // A further condition of the branch's own, or null.
    const char *only;
};

// One entry for each kind except journal entries, which everyDocument inserts before the
// transfers. A transfer is read twice from accounting_trans: the source account on the credit
// side, the destination on the debit side. Only the deposit branch has a condition of its own (a
// non-zero deposit); sales join bank by code, since an invoice holds an account code, not a bank
// id.
const DocumentBranch DocumentBranches[] = {
    {CashBookStatements::DepositKind, "purchase_order", "purchase_date", "no", "bank.id = purchase_order.bank_id",
     "bank.kode", "deposit_amount", "deposit_currency", false, "note", ":type_deposit",
     "purchase_order.deposit_amount <> 0"},
    {CashBookStatements::PurchaseKind, "acquisition", "purchase_date", "no", "bank.id = acquisition.bank_id",
     "bank.kode", "grandtotal_amount", "grandtotal_currency", false, "note", ":type_purchase", nullptr},
    {CashBookStatements::CreditNoteKind, "credit_note", "credit_note_date", "no", "bank.id = credit_note.bank_id",
     "bank.kode", "grandtotal_amount", "grandtotal_currency", true, "note", ":type_creditnote", nullptr},
    {CashBookStatements::PaymentKind, "payment", "payment_date", "no", "bank.id = payment.bank_id", "bank.kode",
     "grandtotal_amount", "grandtotal_currency", false, "note", ":type_payment", nullptr},
    {CashBookStatements::MemberPaymentKind, "piutang", "payment_date", "no", "bank.id = piutang.bank_id", "bank.kode",
     "grandtotal_amount", "grandtotal_currency", true, "note", ":type_member", nullptr},
    {CashBookStatements::CommissionKind, "komisi_agen", "payment_date", "no", "bank.id = komisi_agen.bank_id",
     "bank.kode", "grandtotal_amount", "grandtotal_currency", false, "note", ":type_commission", nullptr},
    {CashBookStatements::SalesKind, "invoice", "invoice_date", "no", "bank.kode = invoice.acct_code",
     "invoice.acct_code", "grandtotal_amount", "grandtotal_currency", true, "note", ":type_sales", nullptr},
    {CashBookStatements::TransferFromKind, "accounting_trans", "trans_date", "trans_no",
     "bank.id = accounting_trans.from_account_id", "bank.kode", "amount_amount", "amount_currency", false, "notes",
     ":type_transfer", nullptr},
    {CashBookStatements::TransferToKind, "accounting_trans", "trans_date", "trans_no",
     "bank.id = accounting_trans.to_account_id", "bank.kode", "amount_amount", "amount_currency", true, "notes",
     ":type_transfer", nullptr},
};

// Example: the payment branch gives payment.payment_date::date as trans_date, 4 as kind,
// payment.id, payment.no, bank.kode, bank.nama, then payment.grandtotal_amount and its currency as
// the credit pair, 0 and '' as the debit pair, the note, :type_payment and createdby, for
// payment_date >= :from and < :until.
QString documentSql(const DocumentBranch &b)
{
    const QString table = QLatin1String(b.table);
    const QString amount = table + QLatin1Char('.') + QLatin1String(b.amount);
    const QString currency = table + QLatin1Char('.') + QLatin1String(b.currency);
    // The unbooked side as a typed zero and empty varchar, so every branch of the union yields the
    // same column types.
    const QString zero = QStringLiteral("0::numeric, ''::varchar");
    const QString booked = amount + QLatin1String(", ") + currency;
    // The date is cast so that rows of one day compare equal in the order and the page key even
    // when the column carries a time; the range compares the column itself. The left join keeps a
    // document whose account matches no bank, with a null name.
    QString sql = QStringLiteral("select ") + table + QLatin1Char('.') + QLatin1String(b.dateColumn)
        + QLatin1String("::date as trans_date, ") + QString::number(b.kind) + QLatin1String(" as kind, ") + table
        + QLatin1String(".id, ") + table + QLatin1Char('.') + QLatin1String(b.number) + QLatin1String("::varchar, ")
        + QLatin1String(b.accountCode) + QLatin1String("::varchar, bank.nama::varchar, ")
        + (b.debit ? zero + QLatin1String(", ") + booked : booked + QLatin1String(", ") + zero) + QLatin1String(", ")
        + table + QLatin1Char('.') + QLatin1String(b.note) + QLatin1String("::text, cast(") + QLatin1String(b.typeBind)
        + QLatin1String(" as varchar), ") + table + QLatin1String(".createdby from ") + table
        + QLatin1String(" left join bank on ") + QLatin1String(b.accountJoin) + QLatin1String(" where ") + table
        + QLatin1Char('.') + QLatin1String(b.dateColumn) + QLatin1String(" >= :from and ") + table + QLatin1Char('.')
        + QLatin1String(b.dateColumn) + QLatin1String(" < :until");
    // Added after the range, joined with and.
    if (b.only)
        sql += QLatin1String(" and ") + QLatin1String(b.only);
    return sql;
}

// Journal entries keep their own type text and both sides.
QString journalEntriesSql()
{
    // Joins bank by the entry's account code, and its kind is JournalEntryKind, 8, between sales
    // and a transfer's source.
    return QStringLiteral(
               "select cash_flow.trans_date, %1 as kind, cash_flow.id, cash_flow.trans_no::varchar, "
               "cash_flow.account_code::varchar, bank.nama::varchar, cash_flow.credit_amount, "
               "cash_flow.credit_currency::varchar, cash_flow.debet_amount, cash_flow.debet_currency::varchar, "
               "cash_flow.notes::text, cash_flow.trans_type::varchar, cash_flow.createdby from cash_flow "
               "left join bank on bank.kode = cash_flow.account_code "
               "where cash_flow.trans_date >= :from and cash_flow.trans_date < :until")
        .arg(CashBookStatements::JournalEntryKind);
}

// Every document of the range, as the columns of one cash book row.
QString everyDocument()
{
    // Built once on first use, under the language's thread-safe static initialisation. The text
    // holds only placeholders, never values, so one string serves every filter.
    static const QString sql = [] {
        QStringList branches;
        for (const DocumentBranch &b : DocumentBranches) {
            // Places journal entries just before a transfer's source branch, keeping the branches
            // in kind order; the order of the rows still comes from the order clause.
            if (b.kind == CashBookStatements::TransferFromKind)
                branches.append(journalEntriesSql());
            branches.append(documentSql(b));
        }
        // The derived table names the columns once, so the cash alias shows the same names for
        // every branch.
        return QStringLiteral("(select * from (") + branches.join(QLatin1String(" union all "))
            + QLatin1String(") documents (trans_date, kind, id, no, account_code, nama, credit_amount, "
                            "credit_currency, debet_amount, debet_currency, note, trans_type, createdby)) cash");
    }();
    return sql;
}

// The range and the type texts, then the filter's conditions on the rows
// (side, account) as text of the program's own with their values in binds.
QString filterConditions(const CashFlowFilter &filter, CashBookStatements::Binds *binds)
{
    // The whole last day: a purchase order carries its time of day.
    *binds += CashBookStatements::Binds {{QStringLiteral(":from"), filter.getFromDate()},
                                         {QStringLiteral(":until"), filter.getToDate().addDays(1)},
                                         {QStringLiteral(":type_deposit"), CashBookStatements::depositText()},
                                         {QStringLiteral(":type_purchase"), CashBookStatements::purchaseText()},
                                         {QStringLiteral(":type_creditnote"), CashBookStatements::creditNoteText()},
                                         {QStringLiteral(":type_payment"), CashBookStatements::paymentText()},
                                         {QStringLiteral(":type_member"), CashBookStatements::memberPaymentText()},
                                         {QStringLiteral(":type_commission"), CashBookStatements::commissionText()},
                                         {QStringLiteral(":type_sales"), CashBookStatements::salesText()},
                                         {QStringLiteral(":type_transfer"), CashBookStatements::transferText()}};
    // The binds are appended to what the caller already holds. Example: a range ending 31 March
    // binds :until to 1 April, so a purchase order at 23:59 on the 31st is kept. where true lets
    // each condition begin with and.
    QString where = QStringLiteral(" where true");
    // A side keeps only rows with a positive amount and a currency on that side; any other filter
    // type adds no condition.
    if (filter.getType() == CashFlowFilter::CreditSide)
        where += QLatin1String(" and cash.credit_amount > 0 and cash.credit_currency <> ''");
    else if (filter.getType() == CashFlowFilter::DebitSide)
        where += QLatin1String(" and cash.debet_amount > 0 and cash.debet_currency <> ''");
    // Compared after trimming and in lower case; a blank code adds no condition. Example: " KAS01
    // " binds "kas01" and matches a row whose code is "Kas01".
    const QString code = filter.getAccountCode().trimmed().toLower();
    if (!code.isEmpty()) {
        where += QLatin1String(" and lower(cash.account_code) = :code");
        binds->append({QStringLiteral(":code"), code});
    }
    return where;
}

}

// Counts and sums the same filtered rows as rows(), without the users join; coalesce makes an
// empty range give 0, 0, 0 rather than null sums.
QString CashBookStatements::totals(const CashFlowFilter &filter, Binds *binds)
{
    return QStringLiteral("select count(*), coalesce(sum(cash.debet_amount), 0), "
                          "coalesce(sum(cash.credit_amount), 0) from ")
        + everyDocument() + filterConditions(filter, binds);
}

// The left join keeps a row whose creator is unknown, with a null user name in the last column,
// UserName.
QString CashBookStatements::rows(const CashFlowFilter &filter, Binds *binds)
{
    return QStringLiteral("select cash.*, users.username from ") + everyDocument()
        + QLatin1String(" left join users on users.id = cash.createdby") + filterConditions(filter, binds);
}

// Compares the three keys as a row, matching newestFirst. Example: after a page ending on a sale
// (kind 7, id 42) of 3 May, the next page holds the rows of 3 May with kinds 1 to 6, the sales of
// that day with ids below 42, and every earlier day.
QString CashBookStatements::pageAfter(const QVariant &date, const QVariant &kind, int id, Binds *binds)
{
    binds->append({QStringLiteral(":pagedate"), date});
    binds->append({QStringLiteral(":pagekind"), kind});
    binds->append({QStringLiteral(":pageid"), id});
    return QStringLiteral(" and (cash.trans_date, cash.kind, cash.id) < (:pagedate, :pagekind, :pageid)");
}

// Kind descending puts a day's transfer destination (10) before its source (9), and sales before
// purchases; within a kind, higher ids come first.
QString CashBookStatements::newestFirst()
{
    return QStringLiteral(" order by cash.trans_date desc, cash.kind desc, cash.id desc");
}

QString CashBookStatements::oldestFirst()
{
    return QStringLiteral(" order by cash.trans_date, cash.kind, cash.id");
}

// Every kind but a journal entry gets its text in the language now active, whatever was stored; a
// journal entry (kind 8) falls through to the stored text.
QString CashBookStatements::typeText(int kind, const QString &stored)
{
    switch (kind) {
    case DepositKind:
        return depositText();
    case PurchaseKind:
        return purchaseText();
    case CreditNoteKind:
        return creditNoteText();
    case PaymentKind:
        return paymentText();
    case MemberPaymentKind:
        return memberPaymentText();
    case CommissionKind:
        return commissionText();
    case SalesKind:
        return salesText();
    case TransferFromKind:
    case TransferToKind:
        return transferText();
    }
    return stored;
}

QString CashBookStatements::serialRead()
{
    // set local reverts when its transaction ends, so it has an effect only inside one.
    return QStringLiteral("set local max_parallel_workers_per_gather = 0");
}
