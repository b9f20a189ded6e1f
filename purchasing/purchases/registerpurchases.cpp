/*
 * Registers the purchases part: typed getters that look up its mapper and business object by key,
 * factories that build both, the purchase running-number seed, and the purchases tab bound to its
 * menu action. Each getter's key string must match the one its factory is registered under.
 */
#include "purchasingparts.h"

#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businesspurchases.h"
#include "datamapperacquisition.h"
#include "entityacquisition.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabfactories.h"
#include "tabpurchases.h"

DataMapperAcquisition *PosMapperRegistry::getAcquisition() const
{
    // The static_cast is right only because the factory below registers a DataMapperAcquisition
    // under this same key; a different key string here would cast whatever else is registered.
    return static_cast<DataMapperAcquisition *>(get(QStringLiteral("acquisition")));
}

BusinessPurchases *PosBusinessRegistry::getPurchases() const
{
    return static_cast<BusinessPurchases *>(get(QStringLiteral("Purchases")));
}

void registerPurchases()
{
    PosMapperRegistry::addFactory(QStringLiteral("acquisition"), 130, [](HYXMapperRegistry *r) {
        // Built while the registry is: the mappers placed before are there.
        auto *pos = static_cast<PosMapperRegistry *>(r);
        return new DataMapperAcquisition(pos, pos->getSupplier(), AppMapperRegistry::instance()->getKey(),
                                         pos->getItem(), pos->getBank(), pos->getPurchaseOrder());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Purchases"), 80, [](HYXBusinessRegistry *r) {
        // The mapper is read through the global mapper registry, not through r, which is the
        // business registry.
        return new BusinessPurchases(r, PosMapperRegistry::instance()->getAcquisition());
    });
    InstallSeeds::add(
        InstallSeeds::Pos, QStringLiteral("purchase running number"), 74,
        [](const InstallSeeds::Report &report) {
            // The seed is added with AlsoOnUpdate, so it is not limited to a fresh install.
            RunningNumberSeed::ensure(EntityAcquisition::getKeyName(), BusinessPurchases::tr("Purchases Key"), report);
        },
        InstallSeeds::AlsoOnUpdate);
    TabFactories::add(QStringLiteral("TabPurchases"), newTabInstance<TabPurchases>);
    // The tab key must match the one TabFactories was given on the line before, or the action
    // opens nothing.
    ActionBindings::bindTab(QStringLiteral("actionPurchases_Receive_Inventory"), QStringLiteral("TabPurchases"));
}
