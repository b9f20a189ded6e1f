/*
 * Maps purchase order lines to purchase_order_detail, on top of StockRowMapper, which is given the
 * item mapper. Each line keeps its order id, item and whole-number quantity in "jumlah". Its
 * price, discount and total are stored as currency and amount pairs, alongside a discount
 * percentage. Every read joins the item and joins back to purchase_order. Lines are read by order
 * id, in id order, which is how the order mapper gets an order's lines.
 */
#include "datamapperpurchaseorderdetail.h"

#include "datamapperpurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "hyxmetadatamap.h"

DataMapperPurchaseOrderDetail::DataMapperPurchaseOrderDetail(QObject *parent, DataMapperItem *itemMapper,
                                                             DataMapperPurchaseOrder *orderMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("purchase order detail"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("purchase_order_detail"));
    map->addColumn(QStringLiteral("purchase_order_id"), QStringLiteral("integer not null"),
                   QStringLiteral("PurchaseOrderId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("jumlah"), QStringLiteral("integer not null"), QStringLiteral("Jumlah"));
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    // Each money property becomes a currency column and an amount column, such as price_currency
    // and price_amount for Price.
    money(QStringLiteral("price"), QStringLiteral("Price"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    money(QStringLiteral("total_price"), QStringLiteral("TotalPrice"));
    map->addColumn(QStringLiteral("discount_percentage"), QStringLiteral("numeric not null"),
                   QStringLiteral("DiscountPercentage"));
    joinItem(true);
    // The inner join skips any line whose order row is missing.
    addJoin(QStringLiteral("PurchaseOrderId"), orderMapper, QStringLiteral("inner"),
            QStringLiteral("purchase_order_id"), QStringLiteral("id"));
}

HYXEntity *DataMapperPurchaseOrderDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base class fills the mapped columns and the item first. The three money values are then
    // read from their aliased column pairs.
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityPurchaseOrderDetail *>(entity);
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), line);
    };
    line->setPrice(money(QStringLiteral("price")));
    line->setDiscount(money(QStringLiteral("discount")));
    line->setTotalPrice(money(QStringLiteral("total_price")));
    return line;
}

bool DataMapperPurchaseOrderDetail::createTable(int mode)
{
    // The index on purchase_order_id serves findByPurchaseOrderId and the order mapper's
    // subqueries that look up lines by their order.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("purchase_order_detail_order"), QStringLiteral("purchase_order_id"));
}

HYXEntity *DataMapperPurchaseOrderDetail::createEntity()
{
    return new EntityPurchaseOrderDetail(getEntityParent());
}

QList<EntityPurchaseOrderDetail *> DataMapperPurchaseOrderDetail::findByPurchaseOrderId(int purchaseOrderId)
{
    // Sorting by id returns the lines in ascending id order each time they are read.
    return typed<EntityPurchaseOrderDetail>(
        findWhere(QStringLiteral("purchase_order_detail.purchase_order_id = :id order by purchase_order_detail.id"),
                  {{QStringLiteral(":id"), purchaseOrderId}}));
}
