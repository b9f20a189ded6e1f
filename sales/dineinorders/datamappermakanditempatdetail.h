#ifndef DATAMAPPERMAKANDITEMPATDETAIL_H
#define DATAMAPPERMAKANDITEMPATDETAIL_H

#include "stockrowmapper.h"

#include <QList>

class DataMapperItem;
class DataMapperMakanDitempat;
class EntityMakanDitempatDetail;

// Table makan_ditempat_detail: the lines of dine-in orders, each read with
// its item and the item's type and unit. Reached only through the order
// mapper, which writes the lines with their order.
class DataMapperMakanDitempatDetail : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperMakanDitempatDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperMakanDitempat *orderMapper);

    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the order, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityMakanDitempatDetail *> findByOrderId(int orderId);
};

#endif
