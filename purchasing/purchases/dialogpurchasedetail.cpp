/*
 * The item form for free purchase lines: it gives DialogPurchaseLine the property names for
 * quantity, ordered quantity and price, makes new EntityAcquisitionDetail lines, and supplies its
 * two prompts.
 */
#include "dialogpurchasedetail.h"

#include "entityacquisitiondetail.h"

DialogPurchaseDetail::DialogPurchaseDetail(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : DialogPurchaseLine(parent, itemBusiness, roles())
{
}

PurchaseLineRoles DialogPurchaseDetail::roles()
{
    return {"Qty", "QtyOrdered", "PriceEach"};
}

HYXEntity *DialogPurchaseDetail::newLine(QObject *parent) const
{
    return new EntityAcquisitionDetail(parent);
}

QString DialogPurchaseDetail::priceMissingMessage() const
{
    return tr("Enter the purchase price of the item");
}

QString DialogPurchaseDetail::quantityMissingMessage() const
{
    return tr("Enter the qty of the item");
}
