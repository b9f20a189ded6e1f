/*
 * Specializes the shared purchase-line form for order lines. It names the quantity and price
 * properties through roles(), creates EntityPurchaseOrderDetail lines and supplies the two
 * missing-value messages.
 */
#include "dialogpurchaseorderdetail.h"

#include "entitypurchaseorderdetail.h"

DialogPurchaseOrderDetail::DialogPurchaseOrderDetail(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : DialogPurchaseLine(parent, itemBusiness, roles())
{
}

PurchaseLineRoles DialogPurchaseOrderDetail::roles()
{
    return {"Jumlah", nullptr, "Price"};
}

HYXEntity *DialogPurchaseOrderDetail::newLine(QObject *parent) const
{
    return new EntityPurchaseOrderDetail(parent);
}

QString DialogPurchaseOrderDetail::priceMissingMessage() const
{
    return tr("Enter the unit price");
}

QString DialogPurchaseOrderDetail::quantityMissingMessage() const
{
    return tr("Enter the quantity of the item");
}
