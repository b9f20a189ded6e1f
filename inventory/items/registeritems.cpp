/*
 * Registers the item, grouped-item and opening-stock mappers and businesses with their registries,
 * gives their tables display names, and adds an install seed of sample items. The registry getters
 * cast whatever is registered under a name, so their names must match the keys registerItems
 * passes to addFactory. Mapper factories fetch the mappers they depend on from the registry by
 * name, and business factories fetch theirs from the mapper registry singleton. The seed stores
 * four items, then the components of one of the menu items.
 */
#include "inventoryparts.h"

#include "businessbank.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "businessstokawal.h"
#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "datamapperstokawal.h"
#include "entitybank.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitysatuan.h"
#include "installseeds.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "restaurantcurrency.h"
#include "tablewords.h"

#include <QCoreApplication>
#include <QHash>

DataMapperItem *PosMapperRegistry::getItem() const
{
    // The key must be the one registerItems gives the item mapper factory, since static_cast does
    // no check.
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
    // Business keys are capitalised differently from mapper keys, for example "Item" here against
    // "item" for the mapper.
    return static_cast<BusinessItem *>(get(QStringLiteral("Item")));
}

BusinessGroupedItem *PosBusinessRegistry::getGroupedItem() const
{
    return static_cast<BusinessGroupedItem *>(get(QStringLiteral("Grouped Item")));
}

BusinessStokAwal *PosBusinessRegistry::getBeginningBalance() const
{
    return static_cast<BusinessStokAwal *>(get(QStringLiteral("Beginning Balance")));
}

namespace {

// A missing account leaves the code as it stands; the database then decides.
QString accountCode(BusinessBank *accounts, const QString &code)
{
    // findByCode yields null for no such account, and the given code is then returned as it is, so
    // "4050" stays "4050".
    EntityBank *account = accounts->findByCode(code);
    return account ? account->getKode() : code;
}

// Parent and component are looked up among the seeded items; an item whose
// insert failed still has no id, and the database refuses the row.
void insertComponents(const QHash<QString, EntityItem *> &items, const InstallSeeds::Report &report)
{
    BusinessGroupedItem *business = PosBusinessRegistry::instance()->getGroupedItem();
    struct Row
    {
        const char *parent;
        const char *original;
        int jumlah;
    };
    // Each row gives parent code, component code and quantity: "fr" takes 2 of "ns" and 1 of
    // "aym", all of them codes from insertItems' rows.
    static const Row rows[] = {{"fr", "ns", 2}, {"fr", "aym", 1}};
    for (const Row &row : rows) {
        // One stack object per row: the business is handed its address, and the object is
        // destroyed at the end of each pass.
        EntityGroupedItem component;
        // QHash::value yields null for a code that is not in the map.
        component.setParent(items.value(QLatin1String(row.parent)));
        component.setOriginal(items.value(QLatin1String(row.original)));
        component.setJumlah(row.jumlah);
        // A failed insert is reported and the loop goes on with the next row.
        if (!business->insert(&component))
            report(business->errorString());
    }
}

// Two stock items and two menu items built from them. The item's own insert
// stores its opening-stock row with it, so it is called directly rather than
// through the generic insert.
void insertItems(const InstallSeeds::Report &report)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    BusinessItem *business = registry->getItem();
    // The type and unit are looked up once and shared by all four items.
    EntityJenisItem *jenis = registry->getItemType()->findByCode(QStringLiteral("mkn"));
    EntitySatuan *satuan = registry->getUnit()->findByCode(QStringLiteral("kg"));
    BusinessBank *accounts = registry->getBank();
    // The three account codes are resolved once and shared by every item.
    const QString salesCode = accountCode(accounts, QStringLiteral("4050"));
    const QString inventoryCode = accountCode(accounts, QStringLiteral("1200"));
    const QString costOfSalesCode = accountCode(accounts, QStringLiteral("5000"));
    struct Row
    {
        const char *kode;
        const char *nama;
        int hargaBeli;
        int hargaJual;
        int itemType;
        bool isGroup;
    };
    // Names are only marked for extraction here; each is translated in the AppInstaller context
    // when its item is built.
    static const Row rows[] = {{"aym", QT_TRANSLATE_NOOP("AppInstaller", "Fried Chicken"), 1, 2, EntityItem::INVENTORY,
                                false},
                               {"ns", QT_TRANSLATE_NOOP("AppInstaller", "Rice"), 1, 2, EntityItem::INVENTORY, false},
                               {"fr", QT_TRANSLATE_NOOP("AppInstaller", "Fried Rice"), 3, 5, EntityItem::SERVICE, true},
                               {"llp", QT_TRANSLATE_NOOP("AppInstaller", "Rice with fresh vegetables"), 4, 6,
                                EntityItem::SERVICE, true}};
    // Priced in the currency of the locale the installation stored, which
    // the terminal installing need not have configured (without one, the
    // configured locale's: an empty currency).
    QString currency;
    QString error;
    // Without a currency no item or component is stored; only the error is reported.
    if (!RestaurantCurrency::read(&currency, &error)) {
        report(error);
        return;
    }
    // The items outlive the loop: the components refer to them.
    QObject owner;
    QHash<QString, EntityItem *> items;
    for (const Row &row : rows) {
        // Each item is a child of owner and each Money a child of its item, so all are deleted
        // together when owner goes out of scope.
        auto *item = new EntityItem(&owner);
        item->setKode(QLatin1String(row.kode));
        item->setNama(QCoreApplication::translate("AppInstaller", row.nama));
        item->setJenis(jenis);
        item->setSatuan(satuan);
        item->setHargaBeli(new Money(item, row.hargaBeli, currency));
        item->setHargaJualLokal(new Money(item, row.hargaJual, currency));
        item->setItemType(row.itemType);
        item->setIsGroup(row.isGroup);
        item->setSalesAcctCode(salesCode);
        item->setInventoryAcctCode(inventoryCode);
        item->setCostOfSalesAcctCode(costOfSalesCode);
        // A failed insert is reported, but the item still goes into the map, so components that
        // refer to it are still attempted.
        if (!business->insert(item))
            report(business->errorString());
        // Keyed by the stored code, which is the row's kode because setKode keeps non-null text as
        // it is.
        items.insert(item->getKode(), item);
    }
    // Runs while owner is still alive, so the components' item pointers are valid.
    insertComponents(items, report);
}

}

// Each factory fetches the mappers it needs by name, so those names must be registered under
// exactly the same keys.
void registerItems()
{
    TableWords::add(QStringLiteral("item"), QT_TRANSLATE_NOOP("TableWords", "Items"));
    PosMapperRegistry::addFactory(QStringLiteral("item"), 110, [](HYXMapperRegistry *r) {
        return new DataMapperItem(r, static_cast<DataMapperJenisItem *>(r->get(QStringLiteral("jenis item"))),
                                  static_cast<DataMapperSatuan *>(r->get(QStringLiteral("satuan"))));
    });
    TableWords::add(QStringLiteral("grouped_item"), QT_TRANSLATE_NOOP("TableWords", "Items"));
    // The grouped-item and opening-stock mappers are both built on the item mapper.
    PosMapperRegistry::addFactory(QStringLiteral("grouped item"), 150, [](HYXMapperRegistry *r) {
        return new DataMapperGroupedItem(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    TableWords::add(QStringLiteral("stok_awal"), QT_TRANSLATE_NOOP("TableWords", "Opening stock"));
    PosMapperRegistry::addFactory(QStringLiteral("stok awal"), 190, [](HYXMapperRegistry *r) {
        return new DataMapperStokAwal(r, static_cast<DataMapperItem *>(r->get(QStringLiteral("item"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Item"), 120, [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        // BusinessItem is given the opening-stock and grouped-item mappers besides its own.
        return new BusinessItem(r, mappers->getItem(), mappers->getStokAwal(), mappers->getGroupedItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Grouped Item"), 100, [](HYXBusinessRegistry *r) {
        return new BusinessGroupedItem(r, PosMapperRegistry::instance()->getGroupedItem());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Beginning Balance"), 180, [](HYXBusinessRegistry *r) {
        PosMapperRegistry *mappers = PosMapperRegistry::instance();
        return new BusinessStokAwal(r, mappers->getStokAwal(), mappers->get(QStringLiteral("item history")));
    });
    // insertItems runs as the "items" seed of the Pos set.
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("items"), 60, &insertItems);
}
