#ifndef DASHBOARDSALES_H
#define DASHBOARDSALES_H

#include "dashboarddataprovider.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class EntitySalesSummaryInfo;
class EntitySoldItem;

// The dashboard's sales summaries read straight from the sales invoice
// tables, until the sales module provides its own. Those tables may not be
// installed yet: then both summaries are simply empty and no error is
// recorded. A statement that does run and fails is recorded under the
// operation's name ("getDailySales", "getSoldItems").
//
// Both ends of a date range are whole days: an invoice stamped at 23:59 of
// the end date counts, whether the invoice date column holds dates or times.
class DashboardSales : public DashboardDataProvider
{
    Q_OBJECT

public:
    explicit DashboardSales(QObject *parent = nullptr);

    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId) override;
    // Reads the items on the invoice lines of the range.
    QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                         const QString &orderBy, const QString &direction) override;

private:
    // False when a table is missing or the check itself failed (then the
    // failure is recorded under operation).
    bool tablesExist(const QStringList &tables, const QString &operation);
};

#endif
