/*
 * Builds the item tables through the mappers and seeds them, then offers lookups and an unsaved
 * item whose references point at the seeded rows. newItem resolves its type by the given code and
 * its unit as "kg" through idOf, so createTables has to have run first. It also books every item
 * to the seeded account codes "4000", "1200" and "5000".
 */
#include "itemsfixture.h"

#include "datamapperbank.h"
#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "datamapperstokawal.h"
#include "entityjenisitem.h"
#include "entitysatuan.h"
#include "money.h"
#include "posmapperregistry.h"
#include "testdatabase.h"

#include <QVariant>

namespace ItemsFixture {

bool createTables()
{
    // The closure passed to TestDatabase::fromTemplate under the name "items" creates and seeds
    // the tables. The && chain stops at the first table or insert that fails and returns false.
    return TestDatabase::fromTemplate(QStringLiteral("items"), [] {
        PosMapperRegistry *r = PosMapperRegistry::instance();
        // The three bank rows are the sales, inventory and cost-of-sales accounts newItem refers
        // to by code. The jenis_item rows "FD" and "DR" and the satuan rows "kg" and "pt" are what
        // newItem's lookups find.
        return r->getSatuan()->createTable(1) && r->getBank()->createTable(1) && r->getJenisItem()->createTable(1)
            && r->getItem()->createTable(1) && r->getGroupedItem()->createTable(1) && r->getStokAwal()->createTable(1)
            && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                                 "('4000', 'Sales', 4, true, 1), ('1200', 'Inventory', 1, true, 1), "
                                                 "('5000', 'Cost of Sales', 5, true, 1)"))
            && TestDatabase::exec(QStringLiteral("insert into jenis_item (kode, nama, version) values "
                                                 "('FD', 'Foods', 1), ('DR', 'Drinks', 1)"))
            && TestDatabase::exec(QStringLiteral("insert into satuan (nama, kode, version) values "
                                                 "('Kilogram', 'kg', 1), ('Portion', 'pt', 1)"));
    });
}

int idOf(const QString &table, const QString &kode)
{
    // The code is pasted between single quotes and the table as a bare name, so neither may hold a
    // quote.
    return TestDatabase::scalar(QStringLiteral("select id from %1 where kode = '%2'").arg(table, kode)).toInt();
}

std::unique_ptr<EntityItem> newItem(const QString &kode, const QString &nama, int itemType, const QString &jenis)
{
    auto item = std::make_unique<EntityItem>();
    item->setKode(kode);
    item->setNama(nama);
    item->setItemType(itemType);
    // The type and the unit are created with the item as parent and carry only an id. A jenis of
    // "FD" resolves to the seeded Foods row.
    auto *type = new EntityJenisItem(item.get());
    type->setId(idOf(QStringLiteral("jenis_item"), jenis));
    item->setJenis(type);
    auto *unit = new EntitySatuan(item.get());
    // The unit is the seeded "kg" for every item, whatever its type.
    unit->setId(idOf(QStringLiteral("satuan"), QStringLiteral("kg")));
    item->setSatuan(unit);
    // Every item gets the same prices: 12500 to buy and 20000 to sell, in "Rp". Both Money objects
    // are children of the item.
    item->setHargaBeli(new Money(item.get(), 12500.0, QStringLiteral("Rp")));
    item->setHargaJualLokal(new Money(item.get(), 20000.0, QStringLiteral("Rp")));
    item->setSalesAcctCode(QStringLiteral("4000"));
    item->setInventoryAcctCode(QStringLiteral("1200"));
    item->setCostOfSalesAcctCode(QStringLiteral("5000"));
    return item;
}

int count(const QString &table)
{
    // The table name is appended to the SQL as it stands.
    return TestDatabase::scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

}
