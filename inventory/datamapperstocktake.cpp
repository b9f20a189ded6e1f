#include "datamapperstocktake.h"

#include "datamapperstocktakemigration11.h"
#include "entityitem.h"
#include "entitystocktake.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "threadconnection.h"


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
    map->addColumn(QStringLiteral("tanggal"), QStringLiteral("date not NULL"), QStringLiteral("StockTakeDate"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("reason"), QStringLiteral("varchar(256) null"), QStringLiteral("Reason"));
    map->addColumn(QStringLiteral("qty_before"), QStringLiteral("integer not null"), QStringLiteral("QtyBefore"));
    map->addColumn(QStringLiteral("qty_adj"), QStringLiteral("integer not null"), QStringLiteral("QtyAdj"));
    map->addColumn(QStringLiteral("source_acct_code"), QStringLiteral("varchar(20) not null"),
                   QStringLiteral("SourceAcctCode"));
    joinItem(true);
}

bool DataMapperStockTake::createTable(int mode)
{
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

QList<HYXMigration *> DataMapperStockTake::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperStockTakeMigration11(nullptr)};
}

QList<EntityStockTake *> DataMapperStockTake::findAllByItemCode(const QString &code)
{
    return typed<EntityStockTake>(findByItemCode(code, true));
}

EntityStockTake *DataMapperStockTake::getStokTakeByDate(const QDate &date, EntityItem *item)
{
    const QString dateText = dateToString(date);
    HYXPaging paging;
    paging.addWhere(QStringLiteral("item_id = "), QString::number(item->getId()));
    paging.addWhere(QStringLiteral(" and tanggal <= "), dateText);
    paging.addOrder(QStringLiteral("tanggal"), QStringLiteral("desc"));
    paging.addOrder(QStringLiteral(" , ") + getTableName() + QLatin1String(".id"), QStringLiteral("desc"));
    QSqlQuery query = newQuery();
    EntityStockTake *result = nullptr;
    if (!execFindAll(query, &paging)) {
        setError(ThreadConnection::errorText(query));
    } else if (query.next()) {
        result = static_cast<EntityStockTake *>(load(query));
    }
    return result;
}
