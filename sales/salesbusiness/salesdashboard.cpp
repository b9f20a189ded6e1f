/*
 * Wraps a sales business object created for this provider alone: each figure call forwards to it
 * and then moves whatever it filed onto this provider under the call's name.
 */
#include "salesdashboard.h"

#include "businesspenjualan.h"

SalesDashboard::SalesDashboard(QObject *parent)
    : DashboardDataProvider(parent)
    , m_sales(BusinessPenjualan::create(this))
{
    setName(QStringLiteral("Sales"));
}

QList<EntitySalesSummaryInfo *> SalesDashboard::getDailySales(const QDate &start, const QDate &end, int userId)
{
    const QList<EntitySalesSummaryInfo *> rows = m_sales->getDailySales(start, end, userId);
    // Taken after the read, so this call's errors reach the provider along with whatever rows came
    // back.
    takeErrors(QStringLiteral("getDailySales"));
    return rows;
}

QList<EntitySoldItem *> SalesDashboard::getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                     const QString &orderBy, const QString &direction)
{
    const QList<EntitySoldItem *> rows = m_sales->getSoldItems(start, end, itemType, orderBy, direction);
    takeErrors(QStringLiteral("getSoldItems"));
    return rows;
}

void SalesDashboard::takeErrors(const QString &operation)
{
    // With nothing filed, the provider's own errors stay as they are.
    if (!m_sales->hasErrors())
        return;
    QString text = m_sales->errorString();
    // Each message ends its line there; this provider ends it again.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    addError(operation, text);
}
