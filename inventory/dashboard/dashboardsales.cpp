/*
 * Checks that the invoice tables exist before each summary, then lets SalesSummaries run it. Any
 * error text it returns is moved onto this object under the operation's name.
 */
#include "dashboardsales.h"

#include "salessummaries.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Operation names under which errors are recorded.
const QString kDailySales = QStringLiteral("getDailySales");
const QString kSoldItems = QStringLiteral("getSoldItems");

}

DashboardSales::DashboardSales(QObject *parent)
    : DashboardDataProvider(parent)
{
    setName(QStringLiteral("Sales"));
}

QList<EntitySalesSummaryInfo *> DashboardSales::getDailySales(const QDate &start, const QDate &end, int userId)
{
    // A missing table gives an empty list; only a failed check records an error.
    if (!tablesExist({QStringLiteral("invoice")}, kDailySales))
        return {};
    QString error;
    const QList<EntitySalesSummaryInfo *> rows =
        SalesSummaries::sales(SalesSummaries::Daily, start, end, userId, &error);
    if (!error.isEmpty())
        addError(kDailySales, error);
    return rows;
}

QList<EntitySoldItem *> DashboardSales::getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                     const QString &orderBy, const QString &direction)
{
    // A sort order refused is said so even where the tables are missing.
    if (SalesSummaries::validSoldItemsOrder(orderBy, direction)
        && !tablesExist({QStringLiteral("invoice"), QStringLiteral("invoice_detail"), QStringLiteral("item"),
                         QStringLiteral("jenis_item")},
                        kSoldItems))
        return {};
    QString error;
    const QList<EntitySoldItem *> rows = SalesSummaries::soldItems(start, end, itemType, orderBy, direction, &error);
    if (!error.isEmpty())
        addError(kSoldItems, error);
    return rows;
}

bool DashboardSales::tablesExist(const QStringList &tables, const QString &operation)
{
    QSqlQuery query(ThreadConnection::database());
    // to_regclass gives null for a table name the database does not know, so the query answers
    // true only for an existing table.
    const bool prepared = query.prepare(QStringLiteral("select to_regclass(:name) is not null"));
    // One prepared statement is rebound for each table. The first missing table ends the check,
    // and an empty list passes.
    for (const QString &table : tables) {
        query.bindValue(QStringLiteral(":name"), table);
        // A failed prepare is reported at the first table, with the query's error text.
        if (!prepared || !query.exec()) {
            addError(operation, ThreadConnection::errorText(query));
            return false;
        }
        if (!query.next() || !query.value(0).toBool())
            return false;
    }
    return true;
}
