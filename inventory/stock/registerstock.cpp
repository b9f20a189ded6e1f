/*
 * Registers the stock-take and stock-card mappers, the inventory business object and the table
 * names shown for their tables. It also gives the two registries typed getters that find these
 * objects again by the names they were registered under.
 */
#include "inventoryparts.h"

#include "businessinventory.h"
#include "datamapperitem.h"
#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tablewords.h"

DataMapperStockTake *PosMapperRegistry::getStockTake() const
{
    // The key must match the name used in registerStock, and the static_cast takes the stored
    // object to be a DataMapperStockTake.
    return static_cast<DataMapperStockTake *>(get(QStringLiteral("stock take")));
}

DataMapperItemHistory *PosMapperRegistry::getItemHistory() const
{
    return static_cast<DataMapperItemHistory *>(get(QStringLiteral("item history")));
}

BusinessInventory *PosBusinessRegistry::getInventory() const
{
    return static_cast<BusinessInventory *>(get(QStringLiteral("Inventory")));
}

void registerStock()
{
    // QT_TRANSLATE_NOOP only marks the text for translation in the TableWords context, so the text
    // is passed untranslated.
    TableWords::add(QStringLiteral("stock_take"), QT_TRANSLATE_NOOP("TableWords", "Stock takes"));
    PosMapperRegistry::addFactory(QStringLiteral("stock take"), 170, [](HYXMapperRegistry *r) {
        // Both stock mappers are built on the mapper registered as item, taken from the same
        // registry r.
        return new DataMapperStockTake(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    TableWords::add(QStringLiteral("item_history"), QT_TRANSLATE_NOOP("TableWords", "Stock card"));
    PosMapperRegistry::addFactory(QStringLiteral("item history"), 180, [](HYXMapperRegistry *r) {
        return new DataMapperItemHistory(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Inventory"), 110, [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // Its three mappers come from the global mapper registry instance, not from r.
        return new BusinessInventory(r, mappers->getStockTake(), mappers->getStokAwal(), mappers->getItemHistory());
    });
}
