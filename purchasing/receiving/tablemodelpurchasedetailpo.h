#ifndef TABLEMODELPURCHASEDETAILPO_H
#define TABLEMODELPURCHASEDETAILPO_H

#include "purchaselinemodel.h"

// The grid of the lines of a purchase received against an order: what was
// ordered beside what was received.
class TableModelPurchaseDetailPO : public PurchaseLineModel
{
    Q_OBJECT

public:
    TableModelPurchaseDetailPO(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
