/*
 * Runs the shared sales summary statements on the thread's connection and turns their rows into
 * summary and sold-item entities. Both queries go through run, which prepares the text, binds the
 * range and the caller's extra value, and executes it. On failure the list stays empty and the
 * reason goes to *error. Counts and quantities pass through wholeNumber, so very large sums clamp
 * instead of overflowing the int fields.
 */
#include "salessummaries.h"

#include "appcontext.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "salesstatements.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// Counts come back as bigint and quantities as numeric sums; held inside
// the range of the int fields. Amounts keep their cents.
int wholeNumber(const QVariant &value)
{
    // Truncates toward zero first: a quantity sum of 2.75 becomes 2, and -2.75 becomes -2.
    const double number = std::trunc(value.toDouble());
    // The sum is compared as a double before the cast, so 3e9 gives 2147483647 rather than a
    // conversion the language leaves undefined.
    if (number >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (number <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}

// Prepares, binds the range and whatever bind adds, and runs the
// statement; false with the reason in *error.
template<typename Bind>
bool run(QSqlQuery &query, const QString &sql, const QDate &start, const QDate &end, Bind bind, QString *error)
{
    if (query.prepare(sql)) {
        query.bindValue(QStringLiteral(":startdate"), start);
        // Binds the end date plus one day: an end of 31 March binds 1 April, and the statement's
        // strict less-than keeps all of 31 March.
        query.bindValue(QStringLiteral(":afterend"), end.addDays(1));
        // The caller's bind may add nothing, as when userId is -1 or itemType is empty.
        bind();
        if (query.exec())
            return true;
    }
    // Reached when either prepare or exec fails. A null error pointer drops the reason.
    if (error)
        *error = ThreadConnection::errorText(query);
    return false;
}

}

QList<EntitySalesSummaryInfo *> SalesSummaries::sales(Period period, const QDate &start, const QDate &end, int userId,
                                                      QString *error)
{
    const QString sql =
        SalesStatements::salesSummary(period == Monthly ? SalesStatements::Monthly : SalesStatements::Daily,
                                      userId != -1);

    QList<EntitySalesSummaryInfo *> rows;
    QSqlQuery query(ThreadConnection::database());
    const auto bindUser = [&] {
        if (userId != -1)
            query.bindValue(QStringLiteral(":userid"), userId);
    };
    if (!run(query, sql, start, end, bindUser, error))
        return rows;
    // Each row is a QObject child of the context's entity parent, which deletes it. The list only
    // points at the rows.
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySalesSummaryInfo(parent);
        row->setDate(query.value(0).toDate());
        row->setNoTrans(wholeNumber(query.value(1)));
        row->setTotalTrans(query.value(2).toDouble());
        row->setTotalCash(query.value(3).toDouble());
        row->setTotalCredit(query.value(4).toDouble());
        rows.append(row);
    }
    return rows;
}

bool SalesSummaries::validSoldItemsOrder(const QString &orderBy, const QString &direction)
{
    return SalesStatements::validSoldItemsOrder(orderBy, direction);
}

QList<EntitySoldItem *> SalesSummaries::soldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                  const QString &orderBy, const QString &direction, QString *error)
{
    QList<EntitySoldItem *> rows;
    // Both go into the statement's text, so only known words pass.
    if (!validSoldItemsOrder(orderBy, direction)) {
        if (error)
            *error = tr("Invalid sort order: %1 %2").arg(orderBy, direction);
        return rows;
    }
    // The item type condition is present exactly when itemType is non-empty, matching bindType
    // below.
    const QString sql = SalesStatements::soldItems(!itemType.isEmpty(), orderBy, direction);

    QSqlQuery query(ThreadConnection::database());
    const auto bindType = [&] {
        if (!itemType.isEmpty())
            query.bindValue(QStringLiteral(":itemType"), itemType);
    };
    if (!run(query, sql, start, end, bindType, error))
        return rows;
    QObject *parent = AppContext::instance()->getEntityParent();
    while (query.next()) {
        auto row = new EntitySoldItem(parent);
        row->setKode(query.value(0).toString());
        row->setNama(query.value(1).toString());
        row->setItemType(query.value(2).toString());
        // Quantity sums may be fractional; wholeNumber drops the fraction.
        row->setTotalQty(wholeNumber(query.value(3)));
        row->setTotalPrice(query.value(4).toDouble());
        rows.append(row);
    }
    return rows;
}
