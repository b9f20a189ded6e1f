#ifndef TABLEMODELPAYMENTEXPENSES_H
#define TABLEMODELPAYMENTEXPENSES_H

#include "purchaselinemodel.h"

// The grid of a supplier payment's expense items.
class TableModelPaymentExpenses : public PurchaseLineModel
{
    Q_OBJECT

public:
    TableModelPaymentExpenses(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
