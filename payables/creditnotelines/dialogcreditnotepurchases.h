#ifndef DIALOGCREDITNOTEPURCHASES_H
#define DIALOGCREDITNOTEPURCHASES_H

#include "dialogpurchaseline.h"

// "Select Item": one free line of a credit note, the item and how many
// go back at what price, less the line's discount.
class DialogCreditNotePurchases : public DialogPurchaseLine
{
    Q_OBJECT

public:
    DialogCreditNotePurchases(QWidget *parent, HYXBusinessLogic *itemBusiness);

protected:
    HYXEntity *newLine(QObject *parent) const override;
    QString priceMissingMessage() const override;
    QString quantityMissingMessage() const override;
};

#endif
