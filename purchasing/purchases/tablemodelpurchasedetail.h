#ifndef TABLEMODELPURCHASEDETAIL_H
#define TABLEMODELPURCHASEDETAIL_H

#include "purchaselinemodel.h"

// The grid of the free lines of a purchase (goods received item by item, not from a purchase order).
class TableModelPurchaseDetail : public PurchaseLineModel
{
    Q_OBJECT

public:
    TableModelPurchaseDetail(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
