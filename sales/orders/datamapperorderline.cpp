/*
 * Maps one order kind's lines to a table named after the order table plus _detail. The column that
 * holds the order id is the caller's, and each line is read with its item and with two Money
 * values, the unit price and the total, each rebuilt from a currency column and an amount column.
 * update keeps the stored kitchen status over the caller's, and writeKitchenStatus changes only
 * that column. The finders read the lines of one order, or of many orders in one statement.
 */
#include "datamapperorderline.h"

#include "hyxmetadatamap.h"
#include "orderline.h"
#include "threadconnection.h"

DataMapperOrderLine::DataMapperOrderLine(QObject *parent, DataMapperItem *itemMapper, HYXDataMapper *orderMapper,
                                         const QString &orderColumn, const QString &orderProperty)
    : StockRowMapper(parent, itemMapper)
    , m_orderColumn(orderColumn)
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    // For example, an order table orders gives orders_detail.
    map->setTableName(orderMapper->getTableName() + QLatin1String("_detail"));
    map->addColumn(orderColumn, QStringLiteral("integer not null"), orderProperty);
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not null"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("total_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Total.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("total_amount"), QStringLiteral("numeric not null"), QStringLiteral("Total.Amount"));
    map->addColumn(QStringLiteral("price_each_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("PriceEach.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("price_each_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("PriceEach.Amount"));
    map->addColumn(QStringLiteral("description"), QStringLiteral("varchar(%1) null").arg(DescriptionLength),
                   QStringLiteral("Description"), QT_TRANSLATE_NOOP("HYXColumnMap", "The note"));
    map->addColumn(QStringLiteral("kitchen_status"), QStringLiteral("varchar(255) null"),
                   QStringLiteral("KitchenStatus"), QT_TRANSLATE_NOOP("HYXColumnMap", "The kitchen status"));
    // An inner join, so a line whose order row is gone is not read.
    addJoin(orderProperty, orderMapper, QStringLiteral("inner"), orderColumn, QStringLiteral("id"));
    joinItem(true);
}

HYXEntity *DataMapperOrderLine::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base fills the plain properties first; each Money is then built from its two columns,
    // with the line passed as the last argument.
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<OrderLine *>(entity);
    line->setPriceEach(readMoney(query, columnAlias(QStringLiteral("price_each_currency")),
                                 columnAlias(QStringLiteral("price_each_amount")), line));
    line->setTotal(readMoney(query, columnAlias(QStringLiteral("total_currency")),
                             columnAlias(QStringLiteral("total_amount")), line));
    return line;
}

bool DataMapperOrderLine::createTable(int mode)
{
    // The kitchen queue and the order read an order's lines; the sales
    // figures read an item's.
    const QString table = getTableName();
    // Short-circuits: a failed table creation skips both indexes, and a failed first index skips
    // the second.
    return createMappedTable(mode) && addIndex(table + QLatin1String("_order"), m_orderColumn)
        && addIndex(table + QLatin1String("_item"), QStringLiteral("item_id"));
}

bool DataMapperOrderLine::update(HYXEntity *entity)
{
    auto *line = static_cast<OrderLine *>(entity);
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select kitchen_status from ") + getTableName()
                  + QLatin1String(" where id = :id for update"));
    query.bindValue(QStringLiteral(":id"), line->getId());
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // A line no longer stored fails the update below as stale.
    if (query.next())
        line->setKitchenStatus(query.value(0).toString());
    return StockRowMapper::update(line);
}

bool DataMapperOrderLine::writeKitchenStatus(int lineId, const QString &status)
{
    QSqlQuery query = newQuery();
    // updatedBy and updatedTime are set in the statement itself, since this write does not go
    // through the mapper's update.
    query.prepare(QStringLiteral("update ") + getTableName()
                  + QLatin1String(" set kitchen_status = :status, updatedBy = :user, updatedTime = now()"
                                  " where id = :id"));
    query.bindValue(QStringLiteral(":status"), status);
    query.bindValue(QStringLiteral(":user"), currentUserId());
    query.bindValue(QStringLiteral(":id"), lineId);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // Zero rows means no line has that id; a failed statement has already returned above.
    if (query.numRowsAffected() == 0) {
        setError(tr("The order line no longer exists."));
        return false;
    }
    return true;
}

QList<HYXEntity *> DataMapperOrderLine::findLinesOfOrder(int orderId, int limit)
{
    const QString table = getTableName();
    // For example, column order_id gives "<table>.order_id = :id order by <table>.id", and a limit
    // of 5 appends " limit :limit".
    QString condition =
        table + QLatin1Char('.') + m_orderColumn + QLatin1String(" = :id order by ") + table + QLatin1String(".id");
    Binds binds {{QStringLiteral(":id"), orderId}};
    // A limit of zero or less reads every line.
    if (limit > 0) {
        condition += QLatin1String(" limit :limit");
        binds.append({QStringLiteral(":limit"), limit});
    }
    return findWhere(condition, binds);
}

QList<HYXEntity *> DataMapperOrderLine::findLinesOfEach(const QList<int> &orderIds, QList<int> *entries)
{
    // Qualified with the table name so the column cannot be confused with one of the joined
    // tables.
    return findEach(getTableName() + QLatin1Char('.') + m_orderColumn, orderIds, entries);
}
