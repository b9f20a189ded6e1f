#ifndef TABCREDITNOTEPURCHASES_H
#define TABCREDITNOTEPURCHASES_H

#include "entitycreditnotedetail.h"
#include "purchaselinelist.h"

// "[F4] Item": the goods a credit note returns that are taken from no
// purchase, item by item.
class TabCreditNotePurchases : public PurchaseLineListOf<EntityCreditNoteDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabCreditNotePurchases(QWidget *parent, QWidget *nextFocusWidget);

    static PurchaseLineRoles roles();

protected:
    HYXDialog *createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
};

#endif
