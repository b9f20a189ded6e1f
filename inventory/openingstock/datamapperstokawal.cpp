/*
 * Maps opening-stock rows to table stok_awal, one per item through the unique item_id column,
 * joined to the item so each row loads with its item. find keys on the item id, and update inserts
 * a row that has no id yet, so saving through update works for new and stored rows alike.
 * loadProperties lets the base fill the item fields, then reads the unit cost from its currency
 * and amount columns.
 */
#include "datamapperstokawal.h"

#include "entitystokawal.h"
#include "hyxmetadatamap.h"
#include "threadconnection.h"

DataMapperStokAwal::DataMapperStokAwal(QObject *parent, DataMapperItem *itemMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("stok awal"));
    // The map must exist before initMapping, which fills it.
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperStokAwal::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("stok_awal"));
    // UNIQUE keeps one row per item, which lookups by item id rely on.
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null UNIQUE"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("harga_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Harga.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("harga_amount"), QStringLiteral("numeric not null"), QStringLiteral("Harga.Amount"));
    map->addColumn(QStringLiteral("jumlah"), QStringLiteral("integer not null"), QStringLiteral("Jumlah"));
    // Reaches the unit through the item, so every loaded item carries it.
    joinItem(false);
}

HYXEntity *DataMapperStokAwal::find(int itemId)
{
    return findFirstWhere(QStringLiteral("item.id = :id"), {{QStringLiteral(":id"), itemId}}, false);
}

bool DataMapperStokAwal::update(HYXEntity *entity)
{
    // A row whose id is still NoValue has no table row to update, so it is inserted instead.
    if (entity->getId() == HYXEntity::NoValue)
        return AppDataMapper::insert(entity);
    return AppDataMapper::update(entity);
}

HYXEntity *DataMapperStokAwal::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base part runs first so the item is in place before the cost is read.
    StockRowMapper::loadProperties(query, entity);
    auto *row = static_cast<EntityStokAwal *>(entity);
    // The row is given to readMoney as the owner of the loaded cost.
    row->setHarga(readMoney(query, columnAlias(QStringLiteral("harga_currency")),
                            columnAlias(QStringLiteral("harga_amount")), row));
    return row;
}

bool DataMapperStokAwal::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperStokAwal::createEntity()
{
    return new EntityStokAwal(getEntityParent());
}

QList<EntityStokAwal *> DataMapperStokAwal::findAllByItemCode(const QString &code)
{
    return typed<EntityStokAwal>(findByItemCode(code, true));
}

bool DataMapperStokAwal::clearTransactions()
{
    QSqlQuery query = newQuery();
    // Keeps every row and zeroes only quantity and cost amount; the currency column keeps its
    // value.
    if (!query.exec(QStringLiteral("update stok_awal set harga_amount = 0, jumlah = 0"))) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    return true;
}
