#ifndef TABPURCHASEORDERDETAIL_H
#define TABPURCHASEORDERDETAIL_H

#include "entitypurchaseorderdetail.h"
#include "purchaselinelist.h"

// The page of the lines of a purchase order in its document form.
class TabPurchaseOrderDetail : public PurchaseLineListOf<EntityPurchaseOrderDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabPurchaseOrderDetail(QWidget *parent, QWidget *nextFocusWidget);

protected:
    HYXDialog *createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
};

#endif
