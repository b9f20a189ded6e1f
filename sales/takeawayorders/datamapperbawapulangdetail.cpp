/*
 * Maps take-away order lines through the shared order-line mapper, which links each line to its
 * order by column bawa_pulang_id and property BawaPulangId.
 */
#include "datamapperbawapulangdetail.h"

#include "datamapperbawapulang.h"
#include "entitybawapulangdetail.h"

DataMapperBawaPulangDetail::DataMapperBawaPulangDetail(QObject *parent, DataMapperItem *itemMapper,
                                                       DataMapperBawaPulang *orderMapper)
    : DataMapperOrderLine(parent, itemMapper, orderMapper, QStringLiteral("bawa_pulang_id"),
                          QStringLiteral("BawaPulangId"))
{
}

HYXEntity *DataMapperBawaPulangDetail::createEntity()
{
    return new EntityBawaPulangDetail(getEntityParent());
}

QList<EntityBawaPulangDetail *> DataMapperBawaPulangDetail::findByOrderId(int orderId, int limit)
{
    // The base's lines are only cast to take-away lines.
    return typed<EntityBawaPulangDetail>(findLinesOfOrder(orderId, limit));
}
