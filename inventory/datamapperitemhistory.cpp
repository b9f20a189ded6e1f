/*
 * Maps the item history table, whose rows are stock movements with in, out and remaining
 * quantities, a unit price, and the type and id of the transaction they come from. Each row is
 * read together with its item and that item's type and unit, joined in the same statement. This
 * lets loadProperties build the whole item from one query row and hang it under the history row.
 * Besides the generic lookups, it finds the row of one transaction, lists a stock card for a date
 * range and item, and sums the net movement before a date.
 */
#include "datamapperitemhistory.h"

#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"

#include <QDebug>
#include <QSqlError>

DataMapperItemHistory::DataMapperItemHistory(QObject *parent, DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_itemMapper(itemMapper)
{
    setName(QStringLiteral("item history"));
    // The map must be set before initMapping adds the table and columns to it.
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperItemHistory::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("item_history"));
    map->addColumn(QStringLiteral("trans_date"), QStringLiteral("date not null"), QStringLiteral("Date"));
    // Each column's last argument names the property it fills; dotted names reach the item's id
    // and the price's two parts.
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
    // The item is joined on item_id; the type and unit joins then refer to the joined item's
    // columns.
    addJoin(QStringLiteral("Item"), m_itemMapper, QStringLiteral("inner"), QStringLiteral("item_id"),
            QStringLiteral("id"));
    // Only bring the item's type and unit into the row, so the item loads whole.
    addJoin(QStringLiteral("Jenis"), m_itemMapper->getJenisMapper(), QStringLiteral("inner"),
            QStringLiteral("item.jenis"), QStringLiteral("id"));
    addJoin(QStringLiteral("Satuan"), m_itemMapper->getSatuanMapper(), QStringLiteral("inner"),
            QStringLiteral("item.satuan"), QStringLiteral("id"));
}

bool DataMapperItemHistory::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperItemHistory::createEntity()
{
    return new EntityItemHistory(getEntityParent());
}

HYXEntity *DataMapperItemHistory::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base class fills the mapped columns first; the joined item is then read from the same
    // query row.
    HYXDataMapper::loadProperties(query, entity);
    auto *row = static_cast<EntityItemHistory *>(entity);
    // What is loaded with the row dies with it.
    auto *item = static_cast<EntityItem *>(m_itemMapper->load(query));
    // The item becomes the row's child, so deleting the row deletes its item.
    if (item)
        item->setParent(row);
    row->setItem(item);
    // The price is rebuilt from its currency and amount columns under their aliases in the joined
    // select, and is parented to the row.
    row->setUnitPrice(readMoney(query, columnAlias(QStringLiteral("unit_price_currency")),
                                columnAlias(QStringLiteral("unit_price_amount")), row));
    return row;
}

EntityItemHistory *DataMapperItemHistory::findByTransaction(int transType, int transId)
{
    QSqlQuery query = newQuery();
    const bool prepared =
        query.prepare(selectStatement() + QLatin1String(" where tran_type = :transType and tran_id = :transId  "));
    query.bindValue(QStringLiteral(":transType"), transType);
    query.bindValue(QStringLiteral(":transId"), transId);
    // Null with an error set means failure; null without one means no such row. Callers tell the
    // two apart with hasError.
    if (!prepared || !query.exec()) {
        setError(query.lastError().text());
        qDebug() << "error sql" << query.lastError().text() << boundQueryText(query);
        return nullptr;
    }
    if (!query.next())
        return nullptr;
    return static_cast<EntityItemHistory *>(load(query));
}

QList<EntityItemHistory *> DataMapperItemHistory::findAllKartuStok(const KartuStokFilter &filter)
{
    HYXPaging paging;
    // Both ends of the date range are included.
    paging.addWhere(QStringLiteral("trans_date >="), dateToString(filter.dateFrom));
    paging.addWhere(QStringLiteral("trans_date <="), dateToString(filter.dateTo));
    const QString itemId = QString::number(filter.itemId);
    if (itemId != QLatin1String("-9999"))
        paging.addWhere(QStringLiteral("item_id ="), itemId);
    paging.addOrder(QStringLiteral("trans_date"), QStringLiteral("asc"));
    // Rows of one date keep the order of their ids after the date.
    paging.addOrder(getTableName() + QLatin1String(".id"), QStringLiteral("asc"));
    const QList<HYXEntity *> found = findAll(&paging);
    qDebug() << "findAllKartuStok" << getLastStatement();
    QList<EntityItemHistory *> rows;
    rows.reserve(found.size());
    for (HYXEntity *row : found)
        rows.append(static_cast<EntityItemHistory *>(row));
    return rows;
}

int DataMapperItemHistory::balanceBefore(int itemId, const QDate &date)
{
    QSqlQuery query = newQuery();
    const bool prepared = query.prepare(QStringLiteral("select coalesce(sum(qty_in - qty_out), 0) from item_history "
                                                       "where item_id = :item_id and trans_date < :date"));
    query.bindValue(QStringLiteral(":item_id"), itemId);
    query.bindValue(QStringLiteral(":date"), dateToString(date));
    // On failure 0 is returned with the error set, which the caller checks through hasError.
    if (!prepared || !query.exec() || !query.next()) {
        setError(query.lastError().text());
        qDebug() << "error sql" << query.lastError().text() << boundQueryText(query);
        return 0;
    }
    // Example: rows of 10 in, 3 out and 2 in before the date sum to 9. The coalesce makes no rows
    // give 0 instead of null.
    return query.value(0).toInt();
}
