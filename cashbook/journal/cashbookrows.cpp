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

#include <optional>

namespace {

using CashBookBinds = CashBookStatements::Binds;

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
    CashBookBinds binds;
    const QString sql = CashBookStatements::totals(filter, &binds);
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
    // Without parallel workers (a month among a million documents: 0.8 s,
    // 43 ms without them); only the read's own transaction goes without.
    SqlTransaction transaction;
    if (!SqlTransaction::inProgress() && transaction.begin(SqlTransaction::Use::Reading)) {
        QSqlQuery serial(ThreadConnection::database());
        serial.exec(CashBookStatements::serialRead());
    }
    HYXPaging *page = filter.getPage();
    const bool paged = page && page->isPaged();
    if (totals && !(paged && page->hasAfter()) && !readTotals(filter, totals, error))
        return false;
    CashBookBinds binds;
    QString sql = CashBookStatements::rows(filter, &binds);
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
        delete row->getCredit();
        row->setCredit(moneyOf(query->value(Column::CreditAmount), query->value(Column::CreditCurrency), row));
        delete row->getDebet();
        row->setDebet(moneyOf(query->value(Column::DebitAmount), query->value(Column::DebitCurrency), row));
        row->setNotes(query->value(Column::Note).toString());
        row->setTransType(query->value(Column::Type).toString());
        row->setUserName(query->value(Column::UserName).toString());
        rows->append(row);
        lastKey = {query->value(Column::Date), query->value(Column::Kind)};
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
