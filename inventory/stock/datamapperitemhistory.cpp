/*
 * Maps table item_history to EntityItemHistory rows and reads stock figures from it. It covers the
 * mapped columns and indexes, the lookup by transaction, paged stock-card rows, and balances
 * computed in SQL. The single-row balance reads go through readBalances, which binds named values
 * and hands the first result row to a callback. onHand builds its own statement and fills a hash
 * by item id. The stock-card ordering columns and the balance statements come from
 * StockCardStatements.
 */
#include "datamapperitemhistory.h"

#include "entityitemhistory.h"
#include "entityitem.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "indexmigration.h"
#include "sqltext.h"
#include "stockcardstatements.h"
#include "threadconnection.h"

DataMapperItemHistory::DataMapperItemHistory(QObject *parent, DataMapperItem *itemMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("item history"));
    // The metadata map must be set before initMapping, which fills it through getMetaDataMap.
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
    // The unit price is stored as a currency and an amount column pair, which loadProperties reads
    // back into one money value.
    map->addColumn(QStringLiteral("unit_price_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("UnitPrice.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    map->addColumn(QStringLiteral("unit_price_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("UnitPrice.Amount"));
    map->addColumn(QStringLiteral("tran_type"), QStringLiteral("integer not null"), QStringLiteral("TransType"));
    map->addColumn(QStringLiteral("tran_id"), QStringLiteral("integer not null"), QStringLiteral("IdTrans"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The document number"));
    joinItem(true);
}

bool DataMapperItemHistory::createTable(int mode)
{
    // Stock on hand and the stock card read one item's rows by date (the
    // index holds what stock on hand sums, so it reads no table row); a
    // document's writer finds the rows of its record.
    return createMappedTable(mode) && addItemDateIndex()
        && addIndex(QStringLiteral("item_history_transaction"), QStringLiteral("tran_type, tran_id"));
}

bool DataMapperItemHistory::addItemDateIndex()
{
    // The text closes the key list and opens an include list. The index is therefore keyed on
    // item_id, trans_date and id, and also carries qty_in, qty_out and tran_type, the columns
    // onHand sums and filters on.
    return addIndex(QStringLiteral("item_history_item_date_moves"),
                    QStringLiteral("item_id, trans_date, id) include (qty_in, qty_out, tran_type"));
}

QList<HYXMigration *> DataMapperItemHistory::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new IndexMigration(this, 1.1, tr("index of the stock card on item and date"),
                               [this] { return addItemDateIndex(); })};
}

HYXEntity *DataMapperItemHistory::createEntity()
{
    return new EntityItemHistory(getEntityParent());
}

HYXEntity *DataMapperItemHistory::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base class loads the shared columns and the item first; only the price columns are read
    // here, by their query aliases.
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
    // Both ends of the date range are included. The item condition is added only when an item is
    // named, so NoValue pages through every item's rows.
    QStringList conditions {QStringLiteral("item_history.trans_date >= :from"),
                            QStringLiteral("item_history.trans_date <= :to")};
    Binds binds {{QStringLiteral(":from"), filter.dateFrom}, {QStringLiteral(":to"), filter.dateTo}};
    if (filter.itemId != HYXEntity::NoValue) {
        conditions.append(QStringLiteral("item_history.item_id = :item"));
        binds.append({QStringLiteral(":item"), filter.itemId});
    }
    return typed<EntityItemHistory>(
        findPage(conditions, binds, StockCardStatements::dateColumn(), StockCardStatements::idColumn(), filter.page));
}

int DataMapperItemHistory::balanceThrough(int itemId, const QDate &date, int id)
{
    // Starts at 0 and stays 0 when the statement fails or returns no row, since readBalances's
    // result is not passed on.
    int balance = 0;
    readBalances(StockCardStatements::balanceThrough(),
                 {{QStringLiteral(":item"), itemId}, {QStringLiteral(":date"), date}, {QStringLiteral(":id"), id}},
                 [&](const QSqlQuery &query) { balance = query.value(0).toInt(); });
    return balance;
}

bool DataMapperItemHistory::rangeBalances(int itemId, const QDate &from, const QDate &to, int *opening, int *closing)
{
    // The outputs are written only when a row comes back; on failure they keep whatever the caller
    // put in them.
    return readBalances(StockCardStatements::rangeBalances(),
                        {{QStringLiteral(":item"), itemId},
                         {QStringLiteral(":from"), from},
                         {QStringLiteral(":to"), to}},
                        [&](const QSqlQuery &query) {
                            *opening = query.value(0).toInt();
                            *closing = query.value(1).toInt();
                        });
}

bool DataMapperItemHistory::readBalances(const QString &sql, const Binds &binds,
                                         const std::function<void(const QSqlQuery &)> &read)
{
    // Prepared once per connection: the stock card reads them on every
    // refresh, and a statement prepared and released each time costs two
    // more round trips.
    return runStatement(
        sql,
        [&binds](QSqlQuery &q) {
            for (const auto &bind : binds)
                q.bindValue(bind.first, bind.second);
        },
        [&read](QSqlQuery &query) {
            // A statement that returns no row counts as a failure, and read is called for the
            // first row only.
            if (!query.next())
                return false;
            read(query);
            return true;
        });
}

bool DataMapperItemHistory::onHand(const QDate &date, const QList<int> *itemIds, QHash<int, int> *result)
{
    // Each item reads its own rows since its latest stock take through the
    // covering index; a stock take's own row is left out, as its quantity
    // holds everything before it.
    QString sql = QStringLiteral(
        "with prm as (select cast(:date as date) as day)"
        " select item.id, coalesce(take.qty, stok_awal.jumlah, 0) + coalesce(moves.qty, 0)"
        " from item cross join prm"
        " left join lateral (select t.tanggal, t.qty from stock_take t where t.item_id = item.id"
        " and t.tanggal <= prm.day order by t.tanggal desc, t.id desc limit 1) take on true"
        " left join stok_awal on stok_awal.item_id = item.id"
        " left join lateral (select sum(h.qty_in - h.qty_out) as qty from item_history h"
        " where h.item_id = item.id and h.trans_date <= prm.day"
        " and h.trans_date >= coalesce(take.tanggal, cast('-infinity' as date)) and h.tran_type <> :adjustment)"
        " moves on true where item.item_type = :stock");
    if (itemIds)
        sql += QLatin1String(" and item.id = any(cast(:ids as integer[]))");
    // The thread's reused statement: a list refreshed again sends only its
    // values.
    return runStatement(
        sql,
        [&](QSqlQuery &q) {
            q.bindValue(QStringLiteral(":date"), date);
            if (itemIds)
                q.bindValue(QStringLiteral(":ids"), integerArray(*itemIds));
            q.bindValue(QStringLiteral(":adjustment"), int(EntityItemHistory::ADJUSMENT));
            // The enum values are bound as plain ints to match the integer columns.
            q.bindValue(QStringLiteral(":stock"), int(EntityItem::INVENTORY));
        },
        [result](QSqlQuery &query) {
            // result is not cleared first, so existing entries are overwritten by id and the
            // others are kept.
            while (query.next())
                result->insert(query.value(0).toInt(), query.value(1).toInt());
            return true;
        });
}

int DataMapperItemHistory::balanceBefore(int itemId, const QDate &date)
{
    QSqlQuery query = newQuery();
    // The prepare result is checked together with the exec; the || short-circuit skips the exec
    // when the prepare failed. The date is bound as text from dateToString, and the comparison is
    // strictly before the day.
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
