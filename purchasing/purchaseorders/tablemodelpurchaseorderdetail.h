#ifndef TABLEMODELPURCHASEORDERDETAIL_H
#define TABLEMODELPURCHASEORDERDETAIL_H

#include "purchaselinemodel.h"

// The grid of the lines of a purchase order.
class TableModelPurchaseOrderDetail : public PurchaseLineModel
{
    Q_OBJECT

public:
    TableModelPurchaseOrderDetail(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
