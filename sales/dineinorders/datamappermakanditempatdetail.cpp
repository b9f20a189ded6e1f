/*
 * Line mapper for dine-in orders: the shared order-line mapper keyed by column makan_ditempat_id,
 * which fills the line's MakanDitempatId property.
 */
#include "datamappermakanditempatdetail.h"

#include "datamappermakanditempat.h"
#include "entitymakanditempatdetail.h"

DataMapperMakanDitempatDetail::DataMapperMakanDitempatDetail(QObject *parent, DataMapperItem *itemMapper,
                                                             DataMapperMakanDitempat *orderMapper)
    : DataMapperOrderLine(parent, itemMapper, orderMapper, QStringLiteral("makan_ditempat_id"),
                          QStringLiteral("MakanDitempatId"))
{
}

HYXEntity *DataMapperMakanDitempatDetail::createEntity()
{
    return new EntityMakanDitempatDetail(getEntityParent());
}

QList<EntityMakanDitempatDetail *> DataMapperMakanDitempatDetail::findByOrderId(int orderId)
{
    // findLinesOfOrder runs the query; this only casts the lines to dine-in lines.
    return typed<EntityMakanDitempatDetail>(findLinesOfOrder(orderId));
}
