#ifndef SALESDASHBOARD_H
#define SALESDASHBOARD_H

#include "dashboarddataprovider.h"

class BusinessPenjualan;

// The dashboard's sales figures, read through a sales business object of
// its own, so that its errors and the sales screens' never mix. A failure
// is filed under the operation's name ("getDailySales", "getSoldItems").
class SalesDashboard : public DashboardDataProvider
{
    Q_OBJECT

public:
    explicit SalesDashboard(QObject *parent = nullptr);

    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &end, int userId) override;
    QList<EntitySoldItem *> getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                         const QString &orderBy, const QString &direction) override;

private:
    // Moves what the sales object filed to this provider, under operation.
    void takeErrors(const QString &operation);

    BusinessPenjualan *m_sales;
};

#endif
