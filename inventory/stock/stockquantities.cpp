/*
 * Sums the purchased, sold and returned quantities of one item, each over the days up to a date or
 * over a range of days. Each public method joins one statement text to one of the two date
 * conditions and passes the binds that condition names. The purchase, sales and return statements
 * each read document lines joined to their document header. sum prepares the statement on the
 * thread's connection, binds by name and reads the first column of the single row. Credit note
 * sums also bind the cancelled status so those notes are left out, and any failure is logged and
 * read as 0.
 */
#include "stockquantities.h"

#include "appcontext.h"
#include "hyxdatamapper.h"
#include "hyxlogger.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Each condition ends its statement, so it is appended last; UpToDate names :date as upTo binds
// it, and InRange names :startdate and :enddate as between binds them.
const QString UpToDate = QStringLiteral("<= :date  ");
const QString InRange = QStringLiteral("between :startdate  and :enddate");

// The table name appears twice, after from and in the join condition; the item_id filter applies
// to the detail lines.
QString purchaseSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("acquisition");
    return QStringLiteral("Select SUM(acquisition_detail.qty) as QuantityAcq from ") + table
        + QLatin1String(" inner join acquisition_detail on ") + table
        + QLatin1String(".id = acquisition_detail.acquisition_id where item_id = :item_id and purchase_date ")
        + dateCondition;
}

QString salesSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("invoice");
    return QStringLiteral("Select SUM(invoice_detail.qty) as QuantityUsed from ") + table
        + QLatin1String(" inner join invoice_detail on ") + table
        + QLatin1String(".id = invoice_detail.invoice_id where item_id = :item_id and invoice_date ") + dateCondition;
}

QString returnSum(const QString &dateCondition)
{
    const QString table = QStringLiteral("credit_note");
    return QStringLiteral("Select SUM(credit_note_detail.qty_returned) as QuantityCredit from ") + table
        + QLatin1String(" inner join credit_note_detail on ") + table
        + QLatin1String(".id = credit_note_detail.credit_note_id where status <> :status_canceled and "
                        "item_id = :item_id and credit_note_date ")
        + dateCondition;
}

using Binds = QList<QPair<QString, QVariant>>;

// Its callers take a failed sum for 0; the log keeps why.
void logFailure(const QSqlQuery &query)
{
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(QStringLiteral("Stock quantity statement failed: ") + ThreadConnection::errorText(query));
}

// Bind order does not matter, since each value is bound by its name.
int sum(const QString &sql, const Binds &binds)
{
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(sql);
    for (const auto &bind : binds)
        query.bindValue(bind.first, bind.second);
    // Executing after a failed prepare would send one more failing statement.
    if (!prepared || !query.exec()) {
        logFailure(query);
        return 0;
    }
    // A SUM over no matching lines comes back as NULL, which toInt reads as 0, so an item with no
    // lines and a failed statement both give 0.
    return query.next() ? query.value(0).toInt() : 0;
}

Binds upTo(const QDate &date, int itemId)
{
    return {{QStringLiteral(":item_id"), itemId}, {QStringLiteral(":date"), HYXDataMapper::dateToString(date)}};
}

Binds between(const QDate &startDate, const QDate &endDate, int itemId)
{
    return {{QStringLiteral(":item_id"), itemId},
            {QStringLiteral(":startdate"), HYXDataMapper::dateToString(startDate)},
            {QStringLiteral(":enddate"), HYXDataMapper::dateToString(endDate)}};
}

// Only the return statement compares against :status_canceled, so only the two returned overloads
// add this bind.
Binds notCancelled(Binds binds)
{
    binds.append({QStringLiteral(":status_canceled"), StockQuantities::CreditNoteCancelled});
    return binds;
}

}

// For example, purchased(date, 7) sums every purchase line of item 7 dated on or before date,
// however old.
int StockQuantities::purchased(const QDate &date, int itemId)
{
    return sum(purchaseSum(UpToDate), upTo(date, itemId));
}

// SQL between counts both bounds, so lines dated on startDate or on endDate are included.
int StockQuantities::purchased(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(purchaseSum(InRange), between(startDate, endDate, itemId));
}

int StockQuantities::sold(const QDate &date, int itemId)
{
    return sum(salesSum(UpToDate), upTo(date, itemId));
}

int StockQuantities::sold(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(salesSum(InRange), between(startDate, endDate, itemId));
}

int StockQuantities::returned(const QDate &date, int itemId)
{
    return sum(returnSum(UpToDate), notCancelled(upTo(date, itemId)));
}

int StockQuantities::returned(const QDate &startDate, const QDate &endDate, int itemId)
{
    return sum(returnSum(InRange), notCancelled(between(startDate, endDate, itemId)));
}
