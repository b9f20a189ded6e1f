/*
 * Maps table stock_take to EntityStockTake and sets up its schema. That covers the columns, a
 * foreign key from the account code to bank.kode, and an item/date index. It also supplies the
 * migrations that bring older databases to version 1.1. Lookups go by item code or by the latest
 * take on or before a date.
 */
#include "datamapperstocktake.h"

#include "datamapperstocktakemigration11.h"
#include "entityitem.h"
#include "entitystocktake.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"

DataMapperStockTake::DataMapperStockTake(QObject *parent, DataMapperItem *itemMapper)
    : StockRowMapper(parent, itemMapper)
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
    // This date column is the one onHand's lateral subquery filters and orders by.
    map->addColumn(QStringLiteral("tanggal"), QStringLiteral("date not NULL"), QStringLiteral("StockTakeDate"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    // The reason width comes from ReasonLength, the same limit the adjustment dialog validates
    // against.
    map->addColumn(QStringLiteral("reason"), QStringLiteral("varchar(%1) null").arg(ReasonLength),
                   QStringLiteral("Reason"), QT_TRANSLATE_NOOP("HYXColumnMap", "The reason"));
    map->addColumn(QStringLiteral("qty_before"), QStringLiteral("integer not null"), QStringLiteral("QtyBefore"));
    map->addColumn(QStringLiteral("qty_adj"), QStringLiteral("integer not null"), QStringLiteral("QtyAdj"));
    map->addColumn(QStringLiteral("source_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("SourceAcctCode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The account"));
    joinItem(true);
}

bool DataMapperStockTake::createTable(int mode)
{
    // The table is created before its foreign key and index, and the chain stops at the first
    // failure.
    if (!createMappedTable(mode))
        return false;
    // The account is referred to by code, so its key cannot come from a join.
    return addMissingForeignKey(QStringLiteral("stock_take"), QStringLiteral("source_acc"),
                                QStringLiteral("source_acct_code"), QStringLiteral("bank"), QStringLiteral("kode"))
        && addItemDateIndex();
}

bool DataMapperStockTake::addItemDateIndex()
{
    // Stock on hand reads each item's latest stock take on or before a date.
    return addIndex(QStringLiteral("stock_take_item_date"), QStringLiteral("item_id, tanggal, id"));
}

HYXEntity *DataMapperStockTake::createEntity()
{
    return new EntityStockTake(getEntityParent());
}

QList<HYXMigration *> DataMapperStockTake::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperStockTakeMigration11(nullptr),
            new IndexMigration(this, 1.1, tr("index of the stock takes on item and date"),
                               [this] { return addItemDateIndex(); })};
}

QList<EntityStockTake *> DataMapperStockTake::findAllByItemCode(const QString &code)
{
    return typed<EntityStockTake>(findByItemCode(code, true));
}

EntityStockTake *DataMapperStockTake::getStokTakeByDate(const QDate &date, EntityItem *item)
{
    // item is dereferenced without a check, so it must be non-null. The date is bound as text.
    const QString dateText = dateToString(date);
    // Only the latest one is read, however many the item has.
    auto *result = static_cast<EntityStockTake *>(
        findFirstWhere(QStringLiteral("stock_take.item_id = :item and stock_take.tanggal <= :date "
                                      "order by stock_take.tanggal desc, stock_take.id desc limit 1"),
                       {{QStringLiteral(":item"), item->getId()}, {QStringLiteral(":date"), dateText}}));
    return result;
}
