#ifndef DASHBOARDSALES_H
#define DASHBOARDSALES_H

#include "hyxbusinesslogic.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class EntitySalesSummaryInfo;
class EntitySoldItem;

// The two sales summaries the dashboard shows, read straight from the sales
// invoice tables. Those tables belong to the sales modules, which a program
// may not have installed yet: then both summaries are simply empty and no
// error is recorded. A statement that does run and fails is recorded under
// the operation's name ("getDailySales", "getSoldItems").
//
// Both ends of a date range are whole days: an invoice stamped at 23:59 of
// the end date counts, whether the invoice date column holds dates or times.
// Rows are children of the application's entity parent; callers do not
// delete them.
class DashboardSales : public HYXBusinessLogic
{
    Q_OBJECT

public:
    explicit DashboardSales(QObject *parent = nullptr);

    QList<EntityPermission *> *permissions() override { return nullptr; }

    // One row per invoice date that has invoices, oldest first. userId -1
    // takes every user's invoices, otherwise only those that user created.
    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId);

    // One row per item on the invoice lines of the range. An empty itemType
    // takes every item type. orderBy is one of "kode", "nama", "item_type",
    // "total_qty", "total_price"; direction "asc" or "desc".
    QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                         const QString &orderBy, const QString &direction);

private:
    // False when a table is missing or the check itself failed (then the
    // failure is recorded under operation).
    bool tablesExist(const QStringList &tables, const QString &operation);
};

#endif
