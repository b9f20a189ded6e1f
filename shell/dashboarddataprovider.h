#ifndef DASHBOARDDATAPROVIDER_H
#define DASHBOARDDATAPROVIDER_H

#include "hyxbusinesslogic.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class EntitySalesSummaryInfo;
class EntitySoldItem;
class QObject;

// The sales summaries the dashboard shows. The module that holds the sales
// provides them: it sets the factory when it registers itself, and a later
// module's factory replaces an earlier one's. Without a provider the
// dashboard's summaries are empty.
//
// Rows are children of the application's entity parent; callers do not
// delete them. A failure is recorded under the operation's name.
class DashboardDataProvider : public HYXBusinessLogic
{
    Q_OBJECT

public:
    using Factory = std::function<DashboardDataProvider *(QObject *parent)>;

    explicit DashboardDataProvider(QObject *parent = nullptr);

    QList<EntityPermission *> *permissions() override { return nullptr; }

    // One row per invoice date that has invoices, oldest first. userId -1
    // takes every user's invoices, otherwise only those that user created.
    virtual QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId) = 0;

    // One row per item sold in the range. An empty itemType takes every item
    // type. orderBy is one of "kode", "nama", "item_type", "total_qty",
    // "total_price"; direction "asc" or "desc".
    virtual QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                 const QString &orderBy, const QString &direction) = 0;

    static void setFactory(const Factory &factory);
    // A new provider with the given parent; null when no module provides one.
    static DashboardDataProvider *create(QObject *parent);

private:
    static Factory &factory();
};

#endif
