#ifndef DATAMAPPERPURCHASEORDERDETAIL_H
#define DATAMAPPERPURCHASEORDERDETAIL_H

#include "stockrowmapper.h"

#include <QList>

class DataMapperItem;
class DataMapperPurchaseOrder;
class EntityPurchaseOrderDetail;

// Table purchase_order_detail: the lines of purchase orders, each read
// with its item and the item's type and unit. Ordering moves no stock.
class DataMapperPurchaseOrderDetail : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperPurchaseOrderDetail(QObject *parent, DataMapperItem *itemMapper, DataMapperPurchaseOrder *orderMapper);

    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the order, in the order they were stored. A
    // failing query gives no lines and leaves its text as the error.
    QList<EntityPurchaseOrderDetail *> findByPurchaseOrderId(int purchaseOrderId);
};

#endif
