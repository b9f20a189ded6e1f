/*
 * Maps purchase lines to the acquisition_detail table and keeps each line's stock-card row in step
 * with it. The constructor declares the columns. Each money value is stored as a currency column
 * and an amount column. Every line is joined to its purchase, to its item and, when there is one,
 * to a purchase-order line. Single-row insert, update and remove each pass a table write and a
 * stock-card write to DocumentWrite::rowWith, while insertMany hands the whole batch to
 * insertWithStockRows. Every stock-card call describes the tables through stockLines().
 */
#include "datamapperacquisitiondetail.h"

#include "datamapperacquisition.h"
#include "datamapperacquisitiondetailmigration11.h"
#include "datamapperpurchaseorderdetail.h"
#include "documentwrite.h"
#include "entityacquisitiondetail.h"
#include "entityitemhistory.h"
#include "hyxmetadatamap.h"

DataMapperAcquisitionDetail::DataMapperAcquisitionDetail(QObject *parent, DataMapperItem *itemMapper,
                                                         DataMapperAcquisition *purchaseMapper,
                                                         DataMapperPurchaseOrderDetail *orderLineMapper)
    : StockRowMapper(parent, itemMapper)
    , m_purchaseMapper(purchaseMapper)
{
    setName(QStringLiteral("acquisition detail"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("acquisition_detail"));
    map->addColumn(QStringLiteral("acquisition_id"), QStringLiteral("integer not null"),
                   QStringLiteral("AcquisitionId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("qty_ordered"), QStringLiteral("integer not null"), QStringLiteral("QtyOrdered"));
    map->addColumn(QStringLiteral("po_detail_id"), QStringLiteral("integer null"),
                   QStringLiteral("PurchaseOrderDetailId"));
    // Each money property becomes two columns: "price_each" gives price_each_currency (varchar(4))
    // bound to PriceEach.Currency, and price_each_amount bound to PriceEach.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    money(QStringLiteral("price_each"), QStringLiteral("PriceEach"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    money(QStringLiteral("total_price"), QStringLiteral("TotalPrice"));
    map->addColumn(QStringLiteral("discount_percentage"), QStringLiteral("numeric not null"),
                   QStringLiteral("DiscountPercentage"));
    // The inner join reads only lines whose purchase row exists. The left join keeps free lines
    // too, whose po_detail_id is null.
    addJoin(QStringLiteral("AcquisitionId"), purchaseMapper, QStringLiteral("inner"), QStringLiteral("acquisition_id"),
            QStringLiteral("id"));
    joinItem(true);
    addJoin(QStringLiteral("PODetailId"), orderLineMapper, QStringLiteral("left"), QStringLiteral("po_detail_id"),
            QStringLiteral("id"));
}

// Names purchases' and their lines' tables and columns for StockCard: the line table and its link
// to the purchase, the purchase table with its date and number columns, and the line's quantity
// and price columns, tagged with the history kind PURCHASE.
StockCard::Lines DataMapperAcquisitionDetail::stockLines()
{
    return {QStringLiteral("acquisition_detail"),
            QStringLiteral("acquisition_id"),
            QStringLiteral("acquisition"),
            QStringLiteral("purchase_date"),
            QStringLiteral("no"),
            QStringLiteral("qty"),
            QStringLiteral("price_each"),
            EntityItemHistory::PURCHASE,
            true};
}

bool DataMapperAcquisitionDetail::insert(HYXEntity *entity)
{
    // rowWith gets the table write and the stock-card write as two callbacks. The stock-card call
    // is given the line's id and the current user's id.
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::insert(entity); },
        [&](QString *error) { return StockCard::writeLine(stockLines(), entity->getId(), currentUserId(), error); });
}

bool DataMapperAcquisitionDetail::insertMany(const QList<HYXEntity *> &entities)
{
    return insertWithStockRows(entities, stockLines());
}

bool DataMapperAcquisitionDetail::update(HYXEntity *entity)
{
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::update(entity); },
        [&](QString *error) { return StockCard::rewriteLine(stockLines(), entity->getId(), currentUserId(), error); });
}

bool DataMapperAcquisitionDetail::remove(HYXEntity *entity)
{
    // Unlike insert and update, removing the stock-card row passes no user id.
    return DocumentWrite::rowWith(
        this, entity, [&] { return AppDataMapper::remove(entity); },
        [&](QString *error) { return StockCard::removeLine(stockLines(), entity->getId(), error); });
}

HYXEntity *DataMapperAcquisitionDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base class loads the plain mapped columns first. Each money value is then read here from
    // its aliased currency and amount columns, with the line passed to readMoney.
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityAcquisitionDetail *>(entity);
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), line);
    };
    line->setPriceEach(money(QStringLiteral("price_each")));
    line->setDiscount(money(QStringLiteral("discount")));
    line->setTotalPrice(money(QStringLiteral("total_price")));
    return line;
}

// The steps are chained with &&, so a failed table creation skips both indexes, and a failed first
// index skips the second.
bool DataMapperAcquisitionDetail::createTable(int mode)
{
    // Stock on hand reads an item's lines by their purchase's date; a
    // purchase reads its own lines.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("acquisition_detail_item"), QStringLiteral("item_id, acquisition_id"))
        && addIndex(QStringLiteral("acquisition_detail_acquisition"), QStringLiteral("acquisition_id"));
}

HYXEntity *DataMapperAcquisitionDetail::createEntity()
{
    // New lines get the mapper's entity parent.
    return new EntityAcquisitionDetail(getEntityParent());
}

QList<HYXMigration *> DataMapperAcquisitionDetail::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperAcquisitionDetailMigration11(nullptr)};
}

QList<EntityAcquisitionDetail *> DataMapperAcquisitionDetail::findByAcquisitionId(int acquisitionId)
{
    // The purchase id is bound as :id rather than written into the SQL text, and the lines come
    // back in id order.
    return typed<EntityAcquisitionDetail>(
        findWhere(QStringLiteral("acquisition_detail.acquisition_id = :id order by acquisition_detail.id"),
                  {{QStringLiteral(":id"), acquisitionId}}));
}
