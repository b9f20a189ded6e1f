#include "salesparts.h"

#include "businesspenjualan.h"
#include "kovarbusinessregistry.h"

BusinessPenjualan *KovarBusinessRegistry::getSales() const
{
    return static_cast<BusinessPenjualan *>(get(QStringLiteral("Sales")));
}

void registerSalesBusiness()
{
    KovarBusinessRegistry::addFactory(QStringLiteral("Sales"), 20,
                                      [](HYXBusinessRegistry *r) { return BusinessPenjualan::create(r); });
}
