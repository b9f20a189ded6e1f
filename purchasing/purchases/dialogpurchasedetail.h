#ifndef DIALOGPURCHASEDETAIL_H
#define DIALOGPURCHASEDETAIL_H

#include "dialogpurchaseline.h"

// "Select Item": the form of one of the free lines of a purchase (goods received item by item, not from a purchase
// order).
class DialogPurchaseDetail : public DialogPurchaseLine
{
    Q_OBJECT

public:
    DialogPurchaseDetail(QWidget *parent, HYXBusinessLogic *itemBusiness);

    static PurchaseLineRoles roles();

protected:
    HYXEntity *newLine(QObject *parent) const override;
    QString priceMissingMessage() const override;
    QString quantityMissingMessage() const override;
};

#endif
