/*
 * Registers the sales business object's factory under "Sales" and the dashboard's sales provider,
 * and gives the registry its typed getter for the object stored under that name.
 */
#include "salesparts.h"

#include "businesspenjualan.h"
#include "dashboarddataprovider.h"
#include "kovarbusinessregistry.h"
#include "salesdashboard.h"

BusinessPenjualan *KovarBusinessRegistry::getSales() const
{
    return static_cast<BusinessPenjualan *>(get(QStringLiteral("Sales")));
}

void registerSalesBusiness()
{
    KovarBusinessRegistry::addFactory(QStringLiteral("Sales"), 20,
                                      [](HYXBusinessRegistry *r) { return BusinessPenjualan::create(r); });
    DashboardDataProvider::setFactory([](QObject *parent) { return new SalesDashboard(parent); });
}
