/*
 * The line form for a credit note's free lines. DialogPurchaseLine does the work with the roles
 * that TabCreditNotePurchases gives it, and this class supplies only the new line's type and the
 * two prompts.
 */
#include "dialogcreditnotepurchases.h"

#include "entitycreditnotedetail.h"
#include "tabcreditnotepurchases.h"

DialogCreditNotePurchases::DialogCreditNotePurchases(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : DialogPurchaseLine(parent, itemBusiness, TabCreditNotePurchases::roles())
{
}

HYXEntity *DialogCreditNotePurchases::newLine(QObject *parent) const
{
    return new EntityCreditNoteDetail(parent);
}

QString DialogCreditNotePurchases::priceMissingMessage() const
{
    return tr("Enter the purchase price of this item");
}

QString DialogCreditNotePurchases::quantityMissingMessage() const
{
    return tr("Enter the qty");
}
