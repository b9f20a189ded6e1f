/*
 * A page of free credit note lines. PurchaseLineListOf gets the credit note business, its insert,
 * update and delete line grants in that order, and the roles. This class supplies the line form
 * and the grid model.
 */
#include "tabcreditnotepurchases.h"

#include "businesscreditnote.h"
#include "dialogcreditnotepurchases.h"
#include "posbusinessregistry.h"
#include "tablemodelcreditnotepurchase.h"

TabCreditNotePurchases::TabCreditNotePurchases(QWidget *parent, QWidget *nextFocusWidget)
    : PurchaseLineListOf(parent, nextFocusWidget, PosBusinessRegistry::instance()->getCreditNote(),
                         {BusinessCreditNote::INSERT_CREDIT_NOTE_DETAIL, BusinessCreditNote::UPDATE_CREDIT_NOTE_DETAIL,
                          BusinessCreditNote::DELETE_CREDIT_NOTE_DETAIL},
                         roles())
{
    // Called here rather than in the base constructor, so virtual calls made during it reach this
    // class's overrides.
    initialize();
}

PurchaseLineRoles TabCreditNotePurchases::roles()
{
    // A free line returns all it names.
    return {"Qty", "QtyReturned", "PriceEach"};
}

HYXDialog *TabCreditNotePurchases::createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness)
{
    return new DialogCreditNotePurchases(parent, itemBusiness);
}

HYXEntityModel *TabCreditNotePurchases::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelCreditNotePurchase(lines, this);
}
