/*
 * Maps opening stock to the stok_awal table, with at most one row per item because item_id is
 * unique; each row holds a quantity and a unit price in a currency. Selects join the item and its
 * unit, and loadProperties reads the price as money and the item from the same row. update also
 * stores a row not yet saved, and clearTransactions zeros the figures of every row while keeping
 * the rows.
 */
#include "datamapperstokawal.h"

#include "datamapperitem.h"
#include "datamappersatuan.h"
#include "entityitem.h"
#include "entitystokawal.h"
#include "hyxmetadatamap.h"
#include "threadconnection.h"


// The item mapper is stored before initMapping, which joins through it and its unit mapper.
DataMapperStokAwal::DataMapperStokAwal(QObject *parent, DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
{
    setName(QStringLiteral("stok awal"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperStokAwal::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("stok_awal"));
    // UNIQUE makes a second opening row for the same item fail on insert.
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null UNIQUE"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("harga_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Harga.Currency"));
    map->addColumn(QStringLiteral("harga_amount"), QStringLiteral("numeric not null"), QStringLiteral("Harga.Amount"));
    map->addColumn(QStringLiteral("jumlah"), QStringLiteral("integer not null"), QStringLiteral("Jumlah"));
    addJoin(QStringLiteral("Item"), m_itemMapper, QStringLiteral("inner"), QStringLiteral("item_id"),
            QStringLiteral("id"));
    // Reaches the unit through the item, so every loaded item carries it.
    addJoin(QStringLiteral("Satuan"), m_itemMapper->getSatuanMapper(), QStringLiteral("inner"),
            QStringLiteral("item.satuan"), QStringLiteral("id"));
}

HYXEntity *DataMapperStokAwal::find(int itemId)
{
    // Looks up by the item's id, not by the row's own id.
    return findFirstWhere(QStringLiteral("item.id = :id"), {{QStringLiteral(":id"), itemId}}, false);
}

bool DataMapperStokAwal::update(HYXEntity *entity)
{
    // A row without an id is inserted, so callers can save new and existing rows through update
    // alike.
    if (entity->getId() == HYXEntity::NoValue)
        return AppDataMapper::insert(entity);
    return AppDataMapper::update(entity);
}

HYXEntity *DataMapperStokAwal::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *row = static_cast<EntityStokAwal *>(entity);
    // Currency and amount are read by their column aliases in the joined select and made into one
    // money value owned by the row.
    row->setHarga(readMoney(query, columnAlias(QStringLiteral("harga_currency")),
                            columnAlias(QStringLiteral("harga_amount")), row));
    // The item read with the row is the row's; one set by a caller is not.
    auto *item = static_cast<EntityItem *>(m_itemMapper->load(query));
    if (item)
        item->setParent(row);
    row->setItem(item);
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
    QList<EntityStokAwal *> rows;
    QSqlQuery query = newQuery();
    const QString order = QStringLiteral(" order by item.id");
    bool prepared = false;
    // An empty code lists every opening stock row, ordered by item id.
    if (code.isEmpty()) {
        prepared = query.prepare(selectStatement() + order);
    } else {
        // Only a lower-case code can match, since the column is lowered and the bound value is
        // not.
        prepared = query.prepare(selectStatement() + QLatin1String(" where lower(item.kode) = :kode") + order);
        query.bindValue(QStringLiteral(":kode"), code);
    }
    if (!prepared || !query.exec()) {
        // The error is kept on the mapper for the caller to read, and the list comes back empty.
        setError(ThreadConnection::errorText(query));
        return rows;
    }
    while (query.next()) {
        if (HYXEntity *row = load(query))
            rows.append(static_cast<EntityStokAwal *>(row));
    }
    return rows;
}

bool DataMapperStokAwal::clearTransactions()
{
    QSqlQuery query = newQuery();
    // There is no where clause, so every item's opening quantity and price become 0; no row or
    // item is deleted.
    if (!query.exec(QStringLiteral("update stok_awal set harga_amount = 0, jumlah = 0"))) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    return true;
}
