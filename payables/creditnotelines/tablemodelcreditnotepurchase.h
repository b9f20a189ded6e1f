#ifndef TABLEMODELCREDITNOTEPURCHASE_H
#define TABLEMODELCREDITNOTEPURCHASE_H

#include "purchaselinemodel.h"

// The grid of a credit note's free lines.
class TableModelCreditNotePurchase : public PurchaseLineModel
{
    Q_OBJECT

public:
    TableModelCreditNotePurchase(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
