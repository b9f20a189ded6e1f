/*
 * Maps stock takes to the stock_take table and back; each row holds an item, a date, the counted
 * quantity, the quantity before, the adjustment, a reason and a source account code. initMapping
 * declares the columns and inner joins to the item, its type and its unit, so every select carries
 * the item's data. loadProperties fills the mapped fields and then builds the item from that same
 * row through the item mapper. createTable adds a foreign key that no join can give, and two
 * finders read by item code and by date.
 */
#include "datamapperstocktake.h"

#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "datamapperstocktakemigration11.h"
#include "entityitem.h"
#include "entitystocktake.h"
#include "hyxmetadatamap.h"

#include <QDebug>
#include <QSqlError>

// The item mapper is stored in the initializer list, before initMapping runs, because the joins
// use it and its type and unit mappers.
DataMapperStockTake::DataMapperStockTake(QObject *parent, DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
{
    setName(QStringLiteral("stock take"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperStockTake::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("stock_take"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("tanggal"), QStringLiteral("date not NULL"), QStringLiteral("StockTakeDate"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("reason"), QStringLiteral("varchar(256) null"), QStringLiteral("Reason"));
    map->addColumn(QStringLiteral("qty_before"), QStringLiteral("integer not null"), QStringLiteral("QtyBefore"));
    map->addColumn(QStringLiteral("qty_adj"), QStringLiteral("integer not null"), QStringLiteral("QtyAdj"));
    map->addColumn(QStringLiteral("source_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("SourceAcctCode"));
    // These are inner joins, so a stock take whose item, type or unit row is missing is left out
    // of every select.
    addJoin(QStringLiteral("Item"), m_itemMapper, QStringLiteral("inner"), QStringLiteral("item_id"),
            QStringLiteral("id"));
    // Only bring the item's type and unit into the row, so the item loads whole.
    addJoin(QStringLiteral("Jenis"), m_itemMapper->getJenisMapper(), QStringLiteral("inner"),
            QStringLiteral("item.jenis"), QStringLiteral("id"));
    addJoin(QStringLiteral("Satuan"), m_itemMapper->getSatuanMapper(), QStringLiteral("inner"),
            QStringLiteral("item.satuan"), QStringLiteral("id"));
}

bool DataMapperStockTake::createTable(int mode)
{
    // The table must exist before the key can be added; if creating it fails, no key is tried.
    if (!createMappedTable(mode))
        return false;
    // The account is referred to by code, so its key cannot come from a join.
    return addMissingForeignKey(QStringLiteral("stock_take"), QStringLiteral("source_acc"),
                                QStringLiteral("source_acct_code"), QStringLiteral("bank"), QStringLiteral("kode"));
}

HYXEntity *DataMapperStockTake::createEntity()
{
    return new EntityStockTake(getEntityParent());
}

HYXEntity *DataMapperStockTake::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base class fills the mapped columns; the item is then read from the same query row,
    // which the joins already filled.
    HYXDataMapper::loadProperties(query, entity);
    auto *stockTake = static_cast<EntityStockTake *>(entity);
    // The item loaded with the row dies with it.
    auto *item = static_cast<EntityItem *>(m_itemMapper->load(query));
    // A row that yields no item still gives a stock take, with a null item.
    if (item)
        item->setParent(stockTake);
    stockTake->setItem(item);
    return stockTake;
}

QList<HYXMigration *> DataMapperStockTake::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperStockTakeMigration11(nullptr)};
}

QList<EntityStockTake *> DataMapperStockTake::findAllByItemCode(const QString &code)
{
    QList<EntityStockTake *> rows;
    QSqlQuery query = newQuery();
    const QString order = QStringLiteral(" order by item.id");
    bool prepared = false;
    // An empty code lists every stock take, ordered by item id.
    if (code.isEmpty()) {
        prepared = query.prepare(selectStatement() + order);
    } else {
        // The column is lowered but the bound value is not, so a code only matches when it is
        // passed in lower case.
        prepared = query.prepare(selectStatement() + QLatin1String(" where lower(item.kode) = :kode") + order);
        query.bindValue(QStringLiteral(":kode"), code);
    }
    // A failure is only logged to debug output, and the caller gets an empty list, the same as for
    // no rows.
    if (!prepared || !query.exec()) {
        qDebug() << "findAllByItemCode" << query.lastError().text() << boundQueryText(query);
        return rows;
    }
    while (query.next()) {
        // A row that load turns into null is skipped, so the list may be shorter than the result
        // set.
        if (HYXEntity *row = load(query))
            rows.append(static_cast<EntityStockTake *>(row));
    }
    return rows;
}

// Gives the item's latest stock take on or before the date. Example: takes on the 1st and the
// 10th, asked for the 5th, give the 1st; two takes on the same day give the one with the higher
// id.
EntityStockTake *DataMapperStockTake::getStokTakeByDate(const QDate &date, EntityItem *item)
{
    const QString dateText = dateToString(date);
    // Only the latest one is read, however many the item has.
    auto *result = static_cast<EntityStockTake *>(
        findFirstWhere(QStringLiteral("stock_take.item_id = :item and stock_take.tanggal <= :date "
                                      "order by stock_take.tanggal desc, stock_take.id desc limit 1"),
                       {{QStringLiteral(":item"), item->getId()}, {QStringLiteral(":date"), dateText}}));
    qDebug() << "getstoktakebydate" << item->getId() << dateText << "result :" << result;
    return result;
}
