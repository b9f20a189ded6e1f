/*
 * Registers item types and units with the application: table captions, mapper factories, business
 * factories, tabs, menu actions and install seeds. Each factory's name must match the name its
 * object sets on itself, because the typed getters defined here look objects up by those same
 * strings. The seeds insert sample types and one unit through the business objects and report each
 * failed insert.
 */
#include "inventoryparts.h"

#include "actionbindings.h"
#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "entityjenisitem.h"
#include "entitysatuan.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tabjenisitem.h"
#include "tablewords.h"
#include "tabsatuan.h"

#include <QCoreApplication>

// The cast holds because the factory registered under "jenis item" below creates a
// DataMapperJenisItem.
DataMapperJenisItem *PosMapperRegistry::getJenisItem() const
{
    return static_cast<DataMapperJenisItem *>(get(QStringLiteral("jenis item")));
}

// The cast holds because the "satuan" factory below creates a DataMapperSatuan.
DataMapperSatuan *PosMapperRegistry::getSatuan() const
{
    return static_cast<DataMapperSatuan *>(get(QStringLiteral("satuan")));
}

BusinessJenisItem *PosBusinessRegistry::getItemType() const
{
    // "Item Type" is both the factory key below and the name BusinessJenisItem sets on itself.
    return static_cast<BusinessJenisItem *>(get(QStringLiteral("Item Type")));
}

BusinessSatuan *PosBusinessRegistry::getUnit() const
{
    return static_cast<BusinessSatuan *>(get(QStringLiteral("Unit")));
}

namespace {

// The sample items are foods counted in kilograms; the items seed finds
// these rows by their codes "mkn" and "kg".
void insertItemTypes(const InstallSeeds::Report &report)
{
    BusinessJenisItem *business = PosBusinessRegistry::instance()->getItemType();
    // The names are only marked for extraction here; they are translated when each row is built.
    static const char *const rows[][2] = {{"mkn", QT_TRANSLATE_NOOP("AppInstaller", "Foods")},
                                          {"mnm", QT_TRANSLATE_NOOP("AppInstaller", "Drinks")}};
    for (const auto &row : rows) {
        // Each row gets a new stack entity, so no state carries over from one insert to the next.
        EntityJenisItem type;
        type.setKode(QLatin1String(row[0]));
        type.setNama(QCoreApplication::translate("AppInstaller", row[1]));
        // A failed insert is reported, and the next row is still tried.
        if (!business->insert(&type))
            report(business->errorString());
    }
}

void insertUnit(const InstallSeeds::Report &report)
{
    BusinessSatuan *business = PosBusinessRegistry::instance()->getUnit();
    EntitySatuan unit;
    unit.setKode(QStringLiteral("kg"));
    unit.setNama(QCoreApplication::translate("AppInstaller", "Kilogram"));
    if (!business->insert(&unit))
        report(business->errorString());
}

}

void registerItemTypesAndUnits()
{
    TableWords::add(QStringLiteral("jenis_item"), QT_TRANSLATE_NOOP("TableWords", "Item types"));
    PosMapperRegistry::addFactory(QStringLiteral("jenis item"), 50,
                                  [](HYXMapperRegistry *r) { return new DataMapperJenisItem(r); });
    TableWords::add(QStringLiteral("satuan"), QT_TRANSLATE_NOOP("TableWords", "Units"));
    PosMapperRegistry::addFactory(QStringLiteral("satuan"), 10,
                                  [](HYXMapperRegistry *r) { return new DataMapperSatuan(r); });
    // The business factory fetches its mapper from PosMapperRegistry when it runs, so the "jenis
    // item" mapper has to be available by then.
    PosBusinessRegistry::addFactory(QStringLiteral("Item Type"), 130, [](HYXBusinessRegistry *r) {
        return new BusinessJenisItem(r, PosMapperRegistry::instance()->getJenisItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Unit"), 170, [](HYXBusinessRegistry *r) {
        return new BusinessSatuan(r, PosMapperRegistry::instance()->getSatuan());
    });
    // These tab names are the ones the menu actions are bound to just below.
    TabFactories::add(QStringLiteral("TabJenisItem"), &newTabInstance<TabJenisItem>);
    TabFactories::add(QStringLiteral("TabSatuan"), &newTabInstance<TabSatuan>);
    ActionBindings::bindTab(QStringLiteral("actionJenis_Item"), QStringLiteral("TabJenisItem"));
    ActionBindings::bindTab(QStringLiteral("actionSatuan"), QStringLiteral("TabSatuan"));
    // Both seeds belong to the Pos group of install seeds.
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("item types"), 30, &insertItemTypes);
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("unit"), 40, &insertUnit);
}
