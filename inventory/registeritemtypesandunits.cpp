/*
 * Registers the item-type and unit mappers, business objects and screens, and defines their typed
 * getters. Neither mapper takes another mapper, and the item mapper factory looks both up by the
 * keys jenis item and satuan.
 */
#include "inventoryparts.h"

#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tabjenisitem.h"
#include "tabsatuan.h"

DataMapperJenisItem *PosMapperRegistry::getJenisItem() const
{
    // Unchecked cast: the key must hold a DataMapperJenisItem.
    return static_cast<DataMapperJenisItem *>(get(QStringLiteral("jenis item")));
}

DataMapperSatuan *PosMapperRegistry::getSatuan() const
{
    return static_cast<DataMapperSatuan *>(get(QStringLiteral("satuan")));
}

BusinessJenisItem *PosBusinessRegistry::getItemType() const
{
    return static_cast<BusinessJenisItem *>(get(QStringLiteral("Item Type")));
}

BusinessSatuan *PosBusinessRegistry::getUnit() const
{
    return static_cast<BusinessSatuan *>(get(QStringLiteral("Unit")));
}

void registerItemTypesAndUnits()
{
    PosMapperRegistry::addFactory(QStringLiteral("jenis item"),
                                  [](HYXMapperRegistry *r) { return new DataMapperJenisItem(r); });
    PosMapperRegistry::addFactory(QStringLiteral("satuan"), [](HYXMapperRegistry *r) { return new DataMapperSatuan(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Item Type"), [](HYXBusinessRegistry *r) {
        // The mapper is fetched through the mapper singleton when this factory runs.
        return new BusinessJenisItem(r, PosMapperRegistry::instance()->getJenisItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Unit"), [](HYXBusinessRegistry *r) {
        return new BusinessSatuan(r, PosMapperRegistry::instance()->getSatuan());
    });
    // Screens are keyed by their class names.
    TabFactories::add(QStringLiteral("TabJenisItem"), &newTabInstance<TabJenisItem>);
    TabFactories::add(QStringLiteral("TabSatuan"), &newTabInstance<TabSatuan>);
}
