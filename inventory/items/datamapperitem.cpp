/*
 * Maps the item table. Each item is loaded with its type and unit through inner joins on the jenis
 * and satuan mappers, plus its two prices, rebuilt from a currency column and an amount column.
 * createTable makes the table and then adds foreign keys from the three account-code columns to
 * bank.kode. The search methods build a list of where-conditions and named binds, hand them to
 * findLookup, and cast the returned entities to items with toItems. findByCode uses findFirstWhere
 * with a lower-cased code.
 */
#include "datamapperitem.h"

#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitysatuan.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "money.h"
#include "sqltext.h"

#include <QStringList>

namespace {

// The cast takes each row to be an EntityItem, as createEntity builds. Reserving the input size
// first avoids reallocating while appending.
QList<EntityItem *> toItems(const QList<HYXEntity *> &rows)
{
    QList<EntityItem *> items;
    items.reserve(rows.size());
    for (HYXEntity *row : rows)
        items.append(static_cast<EntityItem *>(row));
    return items;
}

}

DataMapperItem::DataMapperItem(QObject *parent, DataMapperJenisItem *jenisMapper, DataMapperSatuan *satuanMapper)
    : AppDataMapper(parent)
    , m_jenisMapper(jenisMapper)
    , m_satuanMapper(satuanMapper)
{
    setName(QStringLiteral("item"));
    setMetaDataMap(new HYXMetaDataMap(this));
    // initMapping reads the map set on the line above, so the map must be set first.
    initMapping();
}

void DataMapperItem::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("item"));
    // CodeLength and NameLength size the columns, and the dialog checks typed text against the
    // same constants. UNIQUE lets the database refuse a duplicate code even when the form's own
    // check passed.
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                   QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The item code"));
    // Holds EntityItem::INVENTORY or EntityItem::SERVICE; searchByKind filters on it.
    map->addColumn(QStringLiteral("item_type"), QStringLiteral("integer not null"), QStringLiteral("ItemType"));
    map->addColumn(QStringLiteral("is_group"), QStringLiteral("boolean not null"), QStringLiteral("IsGroup"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                   QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The item name"));
    // The type and unit are stored by id. The Jenis and Satuan joins below go through these two
    // columns.
    map->addColumn(QStringLiteral("jenis"), QStringLiteral("integer not null"), QStringLiteral("Jenis.Id"));
    map->addColumn(QStringLiteral("satuan"), QStringLiteral("integer not null"), QStringLiteral("Satuan.Id"));
    // Each price is split into a currency column and an amount column; loadProperties joins each
    // pair back with readMoney.
    map->addColumn(QStringLiteral("harga_beli_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("HargaBeli.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("harga_beli_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("HargaBeli.Amount"));
    map->addColumn(QStringLiteral("harga_jual_lokal_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("HargaJualLokal.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("harga_jual_lokal_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("HargaJualLokal.Amount"));
    // Kept in the table for older data; no property leads there, so both
    // are always written as NULL.
    map->addColumn(QStringLiteral("harga_jual_luar_currency"), QStringLiteral("varchar(4) null"),
                   QStringLiteral("HargaJualLuar.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("harga_jual_luar_amount"), QStringLiteral("numeric null"),
                   QStringLiteral("HargaJualLuar.Amount"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("text null"), QStringLiteral("Notes"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The notes"));
    // The three account columns hold bank codes, not ids; createTable links them to bank.kode.
    map->addColumn(QStringLiteral("sales_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("SalesAcctCode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The sales account"));
    map->addColumn(QStringLiteral("inventory_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("InventoryAcctCode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The inventory account"));
    map->addColumn(QStringLiteral("cost_of_sales_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("CostOfSalesAcctCode"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The cost of sales account"));
    // Inner joins: an item whose type or unit row is missing is left out of every select.
    addJoin(QStringLiteral("Jenis"), m_jenisMapper, QStringLiteral("inner"), QStringLiteral("jenis"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Satuan"), m_satuanMapper, QStringLiteral("inner"), QStringLiteral("satuan"),
            QStringLiteral("id"));
}

bool DataMapperItem::createTable(int mode)
{
    // If the table cannot be made, no foreign key is tried.
    if (!createMappedTable(mode))
        return false;
    // Accounts are referred to by code, so their keys cannot come from joins.
    const QString table = getTableName();
    const QString bank = QStringLiteral("bank");
    const QString kode = QStringLiteral("kode");
    // The && chain stops at the first key that fails and returns false; later keys are then not
    // tried.
    return addMissingForeignKey(table, QStringLiteral("sales_acc"), QStringLiteral("sales_acct_code"), bank, kode)
        && addMissingForeignKey(table, QStringLiteral("inv_acc"), QStringLiteral("inventory_acct_code"), bank, kode)
        && addMissingForeignKey(table, QStringLiteral("cost_sales_acc"), QStringLiteral("cost_of_sales_acct_code"),
                                bank, kode);
}

HYXEntity *DataMapperItem::createEntity()
{
    return new EntityItem(getEntityParent());
}

HYXEntity *DataMapperItem::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *item = static_cast<EntityItem *>(entity);
    // What is loaded with the item dies with it; a statement without the
    // type or unit join leaves them null.
    auto *jenis = static_cast<EntityJenisItem *>(m_jenisMapper->load(query));
    if (jenis)
        jenis->setParent(item);
    item->setJenis(jenis);
    auto *satuan = static_cast<EntitySatuan *>(m_satuanMapper->load(query));
    if (satuan)
        satuan->setParent(item);
    item->setSatuan(satuan);
    // readMoney rebuilds each price from its currency and amount columns, found through their
    // aliases in the select.
    item->setHargaBeli(readMoney(query, columnAlias(QStringLiteral("harga_beli_currency")),
                                 columnAlias(QStringLiteral("harga_beli_amount")), item));
    item->setHargaJualLokal(readMoney(query, columnAlias(QStringLiteral("harga_jual_lokal_currency")),
                                      columnAlias(QStringLiteral("harga_jual_lokal_amount")), item));
    return item;
}

EntityItem *DataMapperItem::findByCode(const QString &code)
{
    // Both sides are lower-cased. A typed code ABC-1 binds abc-1 and matches a stored Abc-1.
    return static_cast<EntityItem *>(
        findFirstWhere(QStringLiteral("lower(item.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityItem *> DataMapperItem::search(HYXPaging *criteria)
{
    const QString kode = criteria ? criteria->valueOf(QStringLiteral("kode")) : QString();
    const QString nama = criteria ? criteria->valueOf(QStringLiteral("nama")) : QString();
    const QString jenis = criteria ? criteria->valueOf(QStringLiteral("jenis")) : QString();
    // Code and name are each matched against their own pattern, and a match on either is enough.
    QStringList conditions {QStringLiteral("lower(item.kode) like :kode OR lower(item.nama) like :nama")};
    Binds binds {{QStringLiteral(":kode"), containsPattern(kode.toLower())},
                 {QStringLiteral(":nama"), containsPattern(nama.toLower())}};
    // An empty jenis adds no condition, so every type is searched. Otherwise the type's code from
    // the Jenis join must equal it exactly.
    if (!jenis.isEmpty()) {
        conditions.append(QStringLiteral("jenis_item.kode = :itemtype"));
        binds.append({QStringLiteral(":itemtype"), jenis});
    }
    return toItems(findLookup(conditions, binds, QStringLiteral("item.kode"), kode, {QStringLiteral("item.kode")}));
}

QList<EntityItem *> DataMapperItem::searchInventory(HYXPaging *criteria)
{
    return searchByKind(EntityItem::INVENTORY, criteria);
}

QList<EntityItem *> DataMapperItem::searchService(HYXPaging *criteria)
{
    return searchByKind(EntityItem::SERVICE, criteria);
}

// kind is bound to item_type, so one query shape serves both the stock lookup and the service
// lookup.
QList<EntityItem *> DataMapperItem::searchByKind(int kind, HYXPaging *criteria)
{
    const QString kode = criteria ? criteria->valueOf(QStringLiteral("kode")) : QString();
    const QString nama = criteria ? criteria->valueOf(QStringLiteral("nama")) : QString();
    const QString type = criteria ? criteria->valueOf(QStringLiteral("type")) : QString();
    QStringList conditions {QStringLiteral("item_type = :type"),
                            QStringLiteral("lower(item.kode) like :kode OR lower(item.nama) like :nama")};
    Binds binds {{QStringLiteral(":type"), kind},
                 {QStringLiteral(":kode"), containsPattern(kode.toLower())},
                 {QStringLiteral(":nama"), containsPattern(nama.toLower())}};
    // Only the exact text -1 lifts the type filter. With a null criteria, type is empty, which is
    // not -1, so it binds jenis = 0 through toInt.
    if (type != QLatin1String("-1")) {
        conditions.append(QStringLiteral("jenis = :jenis"));
        binds.append({QStringLiteral(":jenis"), type.toInt()});
    }
    return toItems(findLookup(conditions, binds, QStringLiteral("item.kode"), kode, {QStringLiteral("item.kode")}));
}
