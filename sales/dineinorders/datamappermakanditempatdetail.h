#ifndef DATAMAPPERMAKANDITEMPATDETAIL_H
#define DATAMAPPERMAKANDITEMPATDETAIL_H

#include "datamapperorderline.h"

#include <QList>

class DataMapperItem;
class DataMapperMakanDitempat;
class EntityMakanDitempatDetail;

// Table makan_ditempat_detail: the lines of dine-in orders.
class DataMapperMakanDitempatDetail : public DataMapperOrderLine
{
    Q_OBJECT

public:
    DataMapperMakanDitempatDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperMakanDitempat *orderMapper);

    HYXEntity *createEntity() override;

    // The stored lines of the order, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityMakanDitempatDetail *> findByOrderId(int orderId);
};

#endif
