/*
 * Wires purchase orders into the application. It defines typed lookups on the mapper and business
 * registries, and a registration function that adds the two factories, a seed for the order
 * running number, and the list tab bound to its menu action.
 */
#include "purchasingparts.h"

#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businesspurchaseorder.h"
#include "datamapperpurchaseorder.h"
#include "entitypurchaseorder.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabfactories.h"
#include "tabpurchaseorder.h"

DataMapperPurchaseOrder *PosMapperRegistry::getPurchaseOrder() const
{
    // The static_cast depends on the factory registered under this exact name building a
    // DataMapperPurchaseOrder. The mapper name is lower case, while the business name below is
    // capitalized.
    return static_cast<DataMapperPurchaseOrder *>(get(QStringLiteral("purchase order")));
}

BusinessPurchaseOrder *PosBusinessRegistry::getPurchaseOrder() const
{
    return static_cast<BusinessPurchaseOrder *>(get(QStringLiteral("Purchase Order")));
}

void registerPurchaseOrders()
{
    PosMapperRegistry::addFactory(QStringLiteral("purchase order"), 120, [](HYXMapperRegistry *r) {
        // Built while the registry is: the mappers placed before are there.
        auto *pos = static_cast<PosMapperRegistry *>(r);
        return new DataMapperPurchaseOrder(pos, pos->getSupplier(), pos->getBank(),
                                           AppMapperRegistry::instance()->getKey(), pos->getItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Purchase Order"), 150, [](HYXBusinessRegistry *r) {
        // This factory reads the mapper registry singleton rather than its argument, so the
        // purchase order and acquisition mappers must already exist.
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new BusinessPurchaseOrder(r, pos->getPurchaseOrder(), pos->getAcquisition());
    });
    InstallSeeds::add(
        InstallSeeds::Pos, QStringLiteral("purchase order running number"), 72,
        [](const InstallSeeds::Report &report) {
            RunningNumberSeed::ensure(EntityPurchaseOrder::getKeyName(),
                                      BusinessPurchaseOrder::tr("Purchase Order Key"), report);
        },
        InstallSeeds::AlsoOnUpdate);
    // The action name is bound to the tab name registered on the line above, so the two strings
    // must match.
    TabFactories::add(QStringLiteral("TabPurchaseOrder"), newTabInstance<TabPurchaseOrder>);
    ActionBindings::bindTab(QStringLiteral("actionPesanan_Pembelian"), QStringLiteral("TabPurchaseOrder"));
}
