#ifndef DIALOGPAYMENTEXPENSES_H
#define DIALOGPAYMENTEXPENSES_H

#include "dialogpurchaseline.h"

// "Select Item": one expense item of a supplier payment, how many at what
// price, less the line's discount.
class DialogPaymentExpenses : public DialogPurchaseLine
{
    Q_OBJECT

public:
    DialogPaymentExpenses(QWidget *parent, HYXBusinessLogic *itemBusiness);

protected:
    HYXEntity *newLine(QObject *parent) const override;
    QString priceMissingMessage() const override;
    QString quantityMissingMessage() const override;
};

#endif
