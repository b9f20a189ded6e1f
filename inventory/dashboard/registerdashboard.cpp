#include "inventoryparts.h"

#include "dashboarddataprovider.h"
#include "dashboardsales.h"

// Has the dashboard's provider factory build a DashboardSales with the given parent.
void registerDashboardSales()
{
    DashboardDataProvider::setFactory([](QObject *parent) { return new DashboardSales(parent); });
}
