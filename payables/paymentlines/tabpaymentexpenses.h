#ifndef TABPAYMENTEXPENSES_H
#define TABPAYMENTEXPENSES_H

#include "entitypaymentexpenses.h"
#include "purchaselinelist.h"

// "[F4] Items": the expense items a supplier payment pays, bought and paid
// at once without a purchase. The payment's own grant covers them.
class TabPaymentExpenses : public PurchaseLineListOf<EntityPaymentExpenses>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabPaymentExpenses(QWidget *parent, QWidget *nextFocusWidget);

    static PurchaseLineRoles roles();

protected:
    HYXDialog *createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
    bool mayAdd() override { return true; }
    bool mayEdit(HYXEntity *) override { return true; }
    bool mayDelete(HYXEntity *) override { return true; }
};

#endif
