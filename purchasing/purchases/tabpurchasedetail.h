#ifndef TABPURCHASEDETAIL_H
#define TABPURCHASEDETAIL_H

#include "entityacquisitiondetail.h"
#include "purchaselinelist.h"

// The page of the free lines of a purchase (goods received item by item, not from a purchase order) in its document
// form.
class TabPurchaseDetail : public PurchaseLineListOf<EntityAcquisitionDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabPurchaseDetail(QWidget *parent, QWidget *nextFocusWidget);

protected:
    HYXDialog *createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
};

#endif
