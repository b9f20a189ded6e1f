/*
 * Reads the cash book for a filter. CashBookStatements writes the SQL and its binds, runCashBook
 * runs it on the thread's connection, and read() turns each row into an EntityCashFlow. The totals
 * of the whole filter come from a separate statement, read only with the first page; every paged
 * read then tells the paging object how many rows came and the last row's key, which the next page
 * continues from.
 */
#include "cashbookrows.h"

#include "cashbookstatements.h"
#include "cashflowfilter.h"
#include "entitycashflow.h"
#include "hyxpaging.h"
#include "money.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <optional>

namespace {

using CashBookBinds = CashBookStatements::Binds;

// Applies every bind and runs the statement through ThreadConnection::runReused; the query
// returned may be the one placed in fresh, so fresh must outlive its use. On failure the query's
// error text goes to *error, the query is finished and null is returned.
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

// The single totals row: the count into rows, and the debit and credit sums converted by
// WideAmount::fromStored with no currency. When no row comes back, *totals stays as it was and the
// read counts as done; a sum fromStored refuses sets the too-large message and gives false.
bool readTotals(const CashFlowFilter &filter, CashBookTotals *totals, QString *error)
{
    CashBookBinds binds;
    const QString sql = CashBookStatements::totals(filter, &binds);
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = runCashBook(sql, binds, fresh, error);
    if (!query)
        return false;
    // The server's exact sums as their text, never through a double: the
    // totals of a book may pass 64 bits.
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    bool read = true;
    if (query->next()) {
        totals->rows = query->value(0).toLongLong();
        read = WideAmount::fromStored(query->value(1), QString(), &totals->debit)
            && WideAmount::fromStored(query->value(2), QString(), &totals->credit);
    }
    query->finish();
    if (!read)
        *error = CashBookRows::tr("The cash book's totals are too large to show.");
    return read;
}

// The stored amount to the minor unit; one beyond what money holds (only a
// sum may be) as near as a double comes.
Money *moneyOf(const QVariant &amount, const QVariant &currency, QObject *parent)
{
    WideAmount::Units units = 0;
    // Example: a stored amount whose units fit in qint64 becomes an exact Money through fromRaw;
    // units beyond that range, or an amount fromStored refuses, give a Money built from the
    // double, in the same currency.
    if (WideAmount::fromStored(amount, currency.toString(), &units) && units >= std::numeric_limits<qint64>::min()
        && units <= std::numeric_limits<qint64>::max())
        return Money::fromRaw(qint64(units), currency.toString(), parent);
    return new Money(parent, amount.toDouble(), currency.toString());
}

}

bool CashBookRows::read(const CashFlowFilter &filter, QList<EntityCashFlow *> *rows, CashBookTotals *totals,
                        QObject *parent, QString *error)
{
    // Without parallel workers (a month among a million documents: 0.8 s,
    // 43 ms without them); only the read's own transaction goes without.
    SqlTransaction transaction;
    // set local lasts only until the end of the transaction it runs in, so it is issued only in a
    // transaction begun here; inside a caller's transaction nothing is begun and the server's
    // setting is left alone.
    if (!SqlTransaction::inProgress() && transaction.begin(SqlTransaction::Use::Reading)) {
        QSqlQuery serial(ThreadConnection::database());
        serial.exec(CashBookStatements::serialRead());
    }
    HYXPaging *page = filter.getPage();
    const bool paged = page && page->isPaged();
    // Totals are read for an unpaged read or the first page only; a later page leaves *totals
    // untouched. A failure here returns before any row is read.
    if (totals && !(paged && page->hasAfter()) && !readTotals(filter, totals, error))
        return false;
    CashBookBinds binds;
    QString sql = CashBookStatements::rows(filter, &binds);
    // A later page continues strictly below the previous page's last (date, kind) key and id, the
    // same keys newestFirst orders by.
    if (paged && page->hasAfter()) {
        const QVariantList key = page->getAfterKey().toList();
        sql += CashBookStatements::pageAfter(key.value(0), key.value(1), page->getAfterId(), &binds);
    }
    sql += CashBookStatements::newestFirst();
    // The page size is the program's own number.
    if (paged)
        sql += QLatin1String(" limit ") + QString::number(page->getLimit());
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = runCashBook(sql, binds, fresh, error);
    if (!query)
        return false;
    // Keeps the amounts as exact text for moneyOf, as the totals are read.
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    QVariantList lastKey;
    int lastId = 0;
    int read = 0;
    while (query->next()) {
        auto *row = new EntityCashFlow(parent);
        using Column = CashBookStatements::Column;
        row->setDate(query->value(Column::Date).toDate());
        row->setId(query->value(Column::Id).toInt());
        row->setTransNo(query->value(Column::Number).toString());
        row->setAccountCode(query->value(Column::AccountCode).toString());
        row->setAccountName(query->value(Column::AccountName).toString());
        // The credit and debit the new entity holds are deleted and replaced by the stored ones,
        // each parented to the row so they go with it.
        delete row->getCredit();
        row->setCredit(moneyOf(query->value(Column::CreditAmount), query->value(Column::CreditCurrency), row));
        delete row->getDebet();
        row->setDebet(moneyOf(query->value(Column::DebitAmount), query->value(Column::DebitCurrency), row));
        row->setNotes(query->value(Column::Note).toString());
        row->setTransType(query->value(Column::Type).toString());
        row->setDocumentKind(query->value(Column::Kind).toInt());
        row->setUserName(query->value(Column::UserName).toString());
        rows->append(row);
        // The last row's key is kept for the next page; after an empty page it stays empty with id
        // 0.
        lastKey = {query->value(Column::Date), query->value(Column::Kind)};
        lastId = row->getId();
        ++read;
    }
    query->finish();
    // The page's total comes from the first page's totals; the count and last key are passed on
    // every paged read, so the paging object can tell where the next page starts.
    if (paged) {
        if (totals && !page->hasAfter())
            page->setTotal(totals->rows);
        page->pageRead(read, lastKey, lastId);
    }
    // Commits only the transaction begun above; a caller's own transaction is left to the caller.
    if (transaction.isActive())
        transaction.commit();
    return true;
}
