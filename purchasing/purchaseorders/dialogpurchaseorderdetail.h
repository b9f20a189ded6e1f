#ifndef DIALOGPURCHASEORDERDETAIL_H
#define DIALOGPURCHASEORDERDETAIL_H

#include "dialogpurchaseline.h"

// "Select Item": the form of one of the lines of a purchase order.
class DialogPurchaseOrderDetail : public DialogPurchaseLine
{
    Q_OBJECT

public:
    DialogPurchaseOrderDetail(QWidget *parent, HYXBusinessLogic *itemBusiness);

    static PurchaseLineRoles roles();

protected:
    HYXEntity *newLine(QObject *parent) const override;
    QString priceMissingMessage() const override;
    QString quantityMissingMessage() const override;
};

#endif
