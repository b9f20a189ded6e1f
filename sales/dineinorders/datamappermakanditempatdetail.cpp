#include "datamappermakanditempatdetail.h"

#include "datamappermakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "hyxmetadatamap.h"

DataMapperMakanDitempatDetail::DataMapperMakanDitempatDetail(QObject *parent, DataMapperItem *itemMapper,
                                                             DataMapperMakanDitempat *orderMapper)
    : StockRowMapper(parent, itemMapper)
{
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("makan_ditempat_detail"));
    map->addColumn(QStringLiteral("makan_ditempat_id"), QStringLiteral("integer not null"),
                   QStringLiteral("MakanDitempatId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not null"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("total_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Total.Currency"));
    map->addColumn(QStringLiteral("total_amount"), QStringLiteral("numeric not null"), QStringLiteral("Total.Amount"));
    map->addColumn(QStringLiteral("price_each_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("PriceEach.Currency"));
    map->addColumn(QStringLiteral("price_each_amount"), QStringLiteral("numeric not null"),
                   QStringLiteral("PriceEach.Amount"));
    map->addColumn(QStringLiteral("description"), QStringLiteral("varchar(50) null"), QStringLiteral("Description"));
    map->addColumn(QStringLiteral("kitchen_status"), QStringLiteral("varchar(255) null"),
                   QStringLiteral("KitchenStatus"));
    addJoin(QStringLiteral("MakanDitempatId"), orderMapper, QStringLiteral("inner"),
            QStringLiteral("makan_ditempat_id"), QStringLiteral("id"));
    joinItem(true);
}

HYXEntity *DataMapperMakanDitempatDetail::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityMakanDitempatDetail *>(entity);
    line->setPriceEach(readMoney(query, columnAlias(QStringLiteral("price_each_currency")),
                                 columnAlias(QStringLiteral("price_each_amount")), line));
    line->setTotal(readMoney(query, columnAlias(QStringLiteral("total_currency")),
                             columnAlias(QStringLiteral("total_amount")), line));
    return line;
}

bool DataMapperMakanDitempatDetail::createTable(int mode)
{
    // The kitchen queue and the order read an order's lines; the sales
    // figures read an item's.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("makan_ditempat_detail_order"), QStringLiteral("makan_ditempat_id"))
        && addIndex(QStringLiteral("makan_ditempat_detail_item"), QStringLiteral("item_id"));
}

HYXEntity *DataMapperMakanDitempatDetail::createEntity()
{
    return new EntityMakanDitempatDetail(getEntityParent());
}

QList<EntityMakanDitempatDetail *> DataMapperMakanDitempatDetail::findByOrderId(int orderId)
{
    return typed<EntityMakanDitempatDetail>(
        findWhere(QStringLiteral("makan_ditempat_detail.makan_ditempat_id = :id order by makan_ditempat_detail.id"),
                  {{QStringLiteral(":id"), orderId}}));
}
