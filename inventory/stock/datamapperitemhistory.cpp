#include "datamapperitemhistory.h"

#include "entityitemhistory.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "threadconnection.h"

DataMapperItemHistory::DataMapperItemHistory(QObject *parent, DataMapperItem *itemMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("item history"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperItemHistory::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("item_history"));
    map->addColumn(QStringLiteral("trans_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty_in"), QStringLiteral("integer not null"), QStringLiteral("QtyIn"));
    map->addColumn(QStringLiteral("qty_out"), QStringLiteral("integer not null"), QStringLiteral("QtyOut"));
    map->addColumn(QStringLiteral("qty_remain"), QStringLiteral("integer not null"), QStringLiteral("QtyRemain"));
    map->addColumn(QStringLiteral("unit_price_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("UnitPrice.Currency"));
    map->addColumn(QStringLiteral("unit_price_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("UnitPrice.Amount"));
    map->addColumn(QStringLiteral("tran_type"), QStringLiteral("integer not null"), QStringLiteral("TransType"));
    map->addColumn(QStringLiteral("tran_id"), QStringLiteral("integer not null"), QStringLiteral("IdTrans"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) null"), QStringLiteral("No"));
    joinItem(true);
}

bool DataMapperItemHistory::createTable(int mode)
{
    // The stock card reads one item's rows by date; a document's writer
    // finds the rows of its record.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("item_history_item_date"), QStringLiteral("item_id, trans_date"))
        && addIndex(QStringLiteral("item_history_transaction"), QStringLiteral("tran_type, tran_id"));
}

HYXEntity *DataMapperItemHistory::createEntity()
{
    return new EntityItemHistory(getEntityParent());
}

HYXEntity *DataMapperItemHistory::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    StockRowMapper::loadProperties(query, entity);
    auto *row = static_cast<EntityItemHistory *>(entity);
    // The price is the row's child and dies with it.
    row->setUnitPrice(readMoney(query, columnAlias(QStringLiteral("unit_price_currency")),
                                columnAlias(QStringLiteral("unit_price_amount")), row));
    return row;
}

EntityItemHistory *DataMapperItemHistory::findByTransaction(int transType, int transId)
{
    return static_cast<EntityItemHistory *>(
        findFirstWhere(QStringLiteral("tran_type = :transType and tran_id = :transId"),
                       {{QStringLiteral(":transType"), transType}, {QStringLiteral(":transId"), transId}}));
}

QList<EntityItemHistory *> DataMapperItemHistory::findAllKartuStok(const KartuStokFilter &filter)
{
    HYXPaging paging;
    paging.addWhere(QStringLiteral("trans_date >="), dateToString(filter.dateFrom));
    paging.addWhere(QStringLiteral("trans_date <="), dateToString(filter.dateTo));
    const QString itemId = QString::number(filter.itemId);
    if (itemId != QLatin1String("-9999"))
        paging.addWhere(QStringLiteral("item_id ="), itemId);
    paging.addOrder(QStringLiteral("trans_date"), QStringLiteral("asc"));
    paging.addOrder(getTableName() + QLatin1String(".id"), QStringLiteral("asc"));
    const QList<HYXEntity *> found = findAll(&paging);
    return typed<EntityItemHistory>(found);
}

int DataMapperItemHistory::balanceBefore(int itemId, const QDate &date)
{
    QSqlQuery query = newQuery();
    const bool prepared = query.prepare(QStringLiteral("select coalesce(sum(qty_in - qty_out), 0) from item_history "
                                                       "where item_id = :item_id and trans_date < :date"));
    query.bindValue(QStringLiteral(":item_id"), itemId);
    query.bindValue(QStringLiteral(":date"), dateToString(date));
    if (!prepared || !query.exec() || !query.next()) {
        setError(ThreadConnection::errorText(query));
        return 0;
    }
    return query.value(0).toInt();
}
