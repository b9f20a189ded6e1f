#ifndef DATAMAPPERBAWAPULANGDETAIL_H
#define DATAMAPPERBAWAPULANGDETAIL_H

#include "datamapperorderline.h"

#include <QList>

class DataMapperBawaPulang;
class DataMapperItem;
class EntityBawaPulangDetail;

// Table bawa_pulang_detail: the lines of take-away orders.
class DataMapperBawaPulangDetail : public DataMapperOrderLine
{
    Q_OBJECT

public:
    DataMapperBawaPulangDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperBawaPulang *orderMapper);

    HYXEntity *createEntity() override;

    // The stored lines of the order, in the order they were stored; at most
    // limit of them when limit is not 0. A failing query gives no lines and
    // leaves its text as the error.
    QList<EntityBawaPulangDetail *> findByOrderId(int orderId, int limit);
};

#endif
