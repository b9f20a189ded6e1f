#include "cashbookrows.h"

#include "cashflowfilter.h"
#include "entitycashflow.h"
#include "hyxpaging.h"
#include "money.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace {

using CashBookBinds = QList<QPair<QString, QVariant>>;

// One kind of document: its table, date column, account and sides. The
// kinds' numbers order the rows of one day and tell apart the two rows of
// a transfer in the page key.
struct Branch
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
    bool debit;
    const char *note;
    // The bound type text, or null for the stored one.
    const char *typeBind;
    // A further condition of the branch's own, or null.
    const char *only;
};

const Branch Branches[] = {
    {1, "purchase_order", "purchase_date", "no", "bank.id = purchase_order.bank_id", "bank.kode", "deposit_amount",
     "deposit_currency", false, "note", ":type_deposit", "purchase_order.deposit_amount <> 0"},
    {2, "acquisition", "purchase_date", "no", "bank.id = acquisition.bank_id", "bank.kode", "grandtotal_amount",
     "grandtotal_currency", false, "note", ":type_purchase", nullptr},
    {3, "credit_note", "credit_note_date", "no", "bank.id = credit_note.bank_id", "bank.kode", "grandtotal_amount",
     "grandtotal_currency", true, "note", ":type_creditnote", nullptr},
    {4, "payment", "payment_date", "no", "bank.id = payment.bank_id", "bank.kode", "grandtotal_amount",
     "grandtotal_currency", false, "note", ":type_payment", nullptr},
    {5, "piutang", "payment_date", "no", "bank.id = piutang.bank_id", "bank.kode", "grandtotal_amount",
     "grandtotal_currency", true, "note", ":type_member", nullptr},
    {6, "komisi_agen", "payment_date", "no", "bank.id = komisi_agen.bank_id", "bank.kode", "grandtotal_amount",
     "grandtotal_currency", false, "note", ":type_commission", nullptr},
    {7, "invoice", "invoice_date", "no", "bank.kode = invoice.acct_code", "invoice.acct_code", "grandtotal_amount",
     "grandtotal_currency", true, "note", ":type_sales", nullptr},
    {9, "accounting_trans", "trans_date", "trans_no", "bank.id = accounting_trans.from_account_id", "bank.kode",
     "amount_amount", "amount_currency", false, "notes", ":type_transfer", nullptr},
    {10, "accounting_trans", "trans_date", "trans_no", "bank.id = accounting_trans.to_account_id", "bank.kode",
     "amount_amount", "amount_currency", true, "notes", ":type_transfer", nullptr},
};

QString branchSql(const Branch &b)
{
    const QString table = QLatin1String(b.table);
    const QString amount = table + QLatin1Char('.') + QLatin1String(b.amount);
    const QString currency = table + QLatin1Char('.') + QLatin1String(b.currency);
    const QString zero = QStringLiteral("0::numeric, ''::varchar");
    const QString booked = amount + QLatin1String(", ") + currency;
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
    if (b.only)
        sql += QLatin1String(" and ") + QLatin1String(b.only);
    return sql;
}

// Journal entries keep their own type text and both sides.
QString journalSql()
{
    return QStringLiteral(
        "select cash_flow.trans_date, 8 as kind, cash_flow.id, cash_flow.trans_no::varchar, "
        "cash_flow.account_code::varchar, bank.nama::varchar, cash_flow.credit_amount, "
        "cash_flow.credit_currency::varchar, cash_flow.debet_amount, cash_flow.debet_currency::varchar, "
        "cash_flow.notes::text, cash_flow.trans_type::varchar, cash_flow.createdby from cash_flow "
        "left join bank on bank.kode = cash_flow.account_code "
        "where cash_flow.trans_date >= :from and cash_flow.trans_date < :until");
}

// Every document of the range, as the columns of one cash book row.
QString allDocuments()
{
    static const QString sql = [] {
        QStringList branches;
        for (const Branch &b : Branches) {
            if (b.kind == 9)
                branches.append(journalSql());
            branches.append(branchSql(b));
        }
        return QStringLiteral("(select * from (") + branches.join(QLatin1String(" union all "))
            + QLatin1String(") documents (trans_date, kind, id, no, account_code, nama, credit_amount, "
                            "credit_currency, debet_amount, debet_currency, note, trans_type, createdby)) cash");
    }();
    return sql;
}

// The filter's conditions on the rows (side, account), as text of the
// program's own with its values in binds.
QString rowConditions(const CashFlowFilter &filter, CashBookBinds *binds)
{
    QString where = QStringLiteral(" where true");
    if (filter.getType() == CashFlowFilter::CreditSide)
        where += QLatin1String(" and cash.credit_amount > 0 and cash.credit_currency <> ''");
    else if (filter.getType() == CashFlowFilter::DebitSide)
        where += QLatin1String(" and cash.debet_amount > 0 and cash.debet_currency <> ''");
    const QString code = filter.getAccountCode().trimmed().toLower();
    if (!code.isEmpty()) {
        where += QLatin1String(" and lower(cash.account_code) = :code");
        binds->append({QStringLiteral(":code"), code});
    }
    return where;
}

CashBookBinds rangeBinds(const CashFlowFilter &filter)
{
    // The whole last day: a purchase order carries its time of day.
    return {{QStringLiteral(":from"), filter.getFromDate()},
            {QStringLiteral(":until"), filter.getToDate().addDays(1)},
            {QStringLiteral(":type_deposit"), CashBookRows::depositText()},
            {QStringLiteral(":type_purchase"), CashBookRows::purchaseText()},
            {QStringLiteral(":type_creditnote"), CashBookRows::creditNoteText()},
            {QStringLiteral(":type_payment"), CashBookRows::paymentText()},
            {QStringLiteral(":type_member"), CashBookRows::memberPaymentText()},
            {QStringLiteral(":type_commission"), CashBookRows::commissionText()},
            {QStringLiteral(":type_sales"), CashBookRows::salesText()},
            {QStringLiteral(":type_transfer"), CashBookRows::transferText()}};
}

QSqlQuery *runCashBook(const QString &sql, const CashBookBinds &binds, std::optional<QSqlQuery> &fresh, QString *error)
{
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(
        sql,
        [&binds](QSqlQuery &q) {
            for (const auto &bind : binds)
                q.bindValue(bind.first, bind.second);
        },
        fresh, &ok);
    if (ok)
        return query;
    *error = ThreadConnection::errorText(*query);
    query->finish();
    return nullptr;
}

qint64 minorUnits(const QVariant &amount)
{
    const Money money(nullptr, amount.toDouble(), QString());
    return money.getRawAmount();
}

bool readTotals(const CashFlowFilter &filter, CashBookTotals *totals, QString *error)
{
    CashBookBinds binds = rangeBinds(filter);
    const QString sql = QStringLiteral("select count(*), coalesce(sum(cash.debet_amount), 0), "
                                       "coalesce(sum(cash.credit_amount), 0) from ")
        + allDocuments() + rowConditions(filter, &binds);
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = runCashBook(sql, binds, fresh, error);
    if (!query)
        return false;
    if (query->next()) {
        totals->rows = query->value(0).toLongLong();
        totals->debit = minorUnits(query->value(1));
        totals->credit = minorUnits(query->value(2));
    }
    query->finish();
    return true;
}

Money *moneyOf(const QVariant &amount, const QVariant &currency, QObject *parent)
{
    return new Money(parent, amount.toDouble(), currency.toString());
}

}

bool CashBookRows::read(const CashFlowFilter &filter, QList<EntityCashFlow *> *rows, CashBookTotals *totals,
                        QObject *parent, QString *error)
{
    // A month's read is small: the parallel workers the server may start for
    // a union over every document table take longer to start than the read
    // itself on a busy server (a month among a million documents: 0.8 s,
    // 43 ms without them). Only the read's own transaction goes without.
    SqlTransaction transaction;
    if (!SqlTransaction::inProgress() && transaction.begin()) {
        QSqlQuery serial(ThreadConnection::database());
        serial.exec(QStringLiteral("set local max_parallel_workers_per_gather = 0"));
    }
    HYXPaging *page = filter.getPage();
    const bool paged = page && page->isPaged();
    if (totals && !(paged && page->hasAfter()) && !readTotals(filter, totals, error))
        return false;
    CashBookBinds binds = rangeBinds(filter);
    QString sql = QStringLiteral("select cash.*, users.username from ") + allDocuments()
        + QLatin1String(" left join users on users.id = cash.createdby") + rowConditions(filter, &binds);
    if (paged && page->hasAfter()) {
        const QVariantList key = page->getAfterKey().toList();
        sql += QLatin1String(" and (cash.trans_date, cash.kind, cash.id) < (:pagedate, :pagekind, :pageid)");
        binds.append({QStringLiteral(":pagedate"), key.value(0)});
        binds.append({QStringLiteral(":pagekind"), key.value(1)});
        binds.append({QStringLiteral(":pageid"), page->getAfterId()});
    }
    sql += QLatin1String(" order by cash.trans_date desc, cash.kind desc, cash.id desc");
    // The page size is the program's own number.
    if (paged)
        sql += QLatin1String(" limit ") + QString::number(page->getLimit());
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = runCashBook(sql, binds, fresh, error);
    if (!query)
        return false;
    QVariantList lastKey;
    int lastId = 0;
    int read = 0;
    while (query->next()) {
        auto *row = new EntityCashFlow(parent);
        row->setDate(query->value(0).toDate());
        row->setId(query->value(2).toInt());
        row->setTransNo(query->value(3).toString());
        row->setAccountCode(query->value(4).toString());
        row->setAccountName(query->value(5).toString());
        delete row->getCredit();
        row->setCredit(moneyOf(query->value(6), query->value(7), row));
        delete row->getDebet();
        row->setDebet(moneyOf(query->value(8), query->value(9), row));
        row->setNotes(query->value(10).toString());
        row->setTransType(query->value(11).toString());
        row->setUserName(query->value(13).toString());
        rows->append(row);
        lastKey = {query->value(0), query->value(1)};
        lastId = row->getId();
        ++read;
    }
    query->finish();
    if (paged) {
        if (totals && !page->hasAfter())
            page->setTotal(totals->rows);
        page->pageRead(read, lastKey, lastId);
    }
    if (transaction.isActive())
        transaction.commit();
    return true;
}
