/*
 * Defines the typed getters for the item mappers and business objects and registers their
 * factories by name. Each getter casts whatever the registry holds under its key, so a key and its
 * factory must stay spelled alike. Factories fetch the mappers they depend on when they run: the
 * item mapper takes the item-type and unit mappers, and the grouped-item and opening-stock mappers
 * take the item mapper.
 */
#include "inventoryparts.h"

#include "businessgroupeditem.h"
#include "businessitem.h"
#include "businessstokawal.h"
#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "datamapperstokawal.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"

DataMapperItem *PosMapperRegistry::getItem() const
{
    // static_cast checks nothing: the object under this key must be a DataMapperItem.
    return static_cast<DataMapperItem *>(get(QStringLiteral("item")));
}

DataMapperGroupedItem *PosMapperRegistry::getGroupedItem() const
{
    return static_cast<DataMapperGroupedItem *>(get(QStringLiteral("grouped item")));
}

DataMapperStokAwal *PosMapperRegistry::getStokAwal() const
{
    return static_cast<DataMapperStokAwal *>(get(QStringLiteral("stok awal")));
}

BusinessItem *PosBusinessRegistry::getItem() const
{
    return static_cast<BusinessItem *>(get(QStringLiteral("Item")));
}

BusinessGroupedItem *PosBusinessRegistry::getGroupedItem() const
{
    return static_cast<BusinessGroupedItem *>(get(QStringLiteral("Grouped Item")));
}

BusinessStokAwal *PosBusinessRegistry::getBeginningBalance() const
{
    // Same text as the name BusinessStokAwal sets on itself.
    return static_cast<BusinessStokAwal *>(get(QStringLiteral("Beginning Balance")));
}

void registerItems()
{
    PosMapperRegistry::addFactory(QStringLiteral("item"), [](HYXMapperRegistry *r) {
        // The jenis item and satuan keys are those registered by registerItemTypesAndUnits; they
        // are looked up when this factory runs, not at registration.
        return new DataMapperItem(r, static_cast<DataMapperJenisItem *>(r->get(QStringLiteral("jenis item"))),
                                  static_cast<DataMapperSatuan *>(r->get(QStringLiteral("satuan"))));
    });
    PosMapperRegistry::addFactory(QStringLiteral("grouped item"), [](HYXMapperRegistry *r) {
        return new DataMapperGroupedItem(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    PosMapperRegistry::addFactory(QStringLiteral("stok awal"), [](HYXMapperRegistry *r) {
        return new DataMapperStokAwal(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Item"), [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // The item business also gets the opening-stock and grouped-item mappers, through the
        // typed getters above.
        return new BusinessItem(r, mappers->getItem(), mappers->getStokAwal(), mappers->getGroupedItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Grouped Item"), [](HYXBusinessRegistry *r) {
        return new BusinessGroupedItem(r, PosMapperRegistry::instance()->getGroupedItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Beginning Balance"), [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // The item history mapper is fetched by plain key, with no typed getter.
        return new BusinessStokAwal(r, mappers->getStokAwal(), mappers->get(QStringLiteral("item history")));
    });
}
