/*
 * Binds the generic line list to purchase order lines. The constructor passes the purchase order
 * business object, the three line permission keys and the line form's roles. The two overrides
 * build the line form and the grid model.
 */
#include "tabpurchaseorderdetail.h"

#include "businesspurchaseorder.h"
#include "dialogpurchaseorderdetail.h"
#include "posbusinessregistry.h"
#include "tablemodelpurchaseorderdetail.h"

TabPurchaseOrderDetail::TabPurchaseOrderDetail(QWidget *parent, QWidget *nextFocusWidget)
    : PurchaseLineListOf(parent, nextFocusWidget, PosBusinessRegistry::instance()->getPurchaseOrder(),
                         {BusinessPurchaseOrder::INSERT_PO_DETAIL, BusinessPurchaseOrder::UPDATE_PO_DETAIL,
                          BusinessPurchaseOrder::DELETE_PO_DETAIL},
                         DialogPurchaseOrderDetail::roles())
{
    // Called in this constructor's body rather than the base's, so any virtual calls it makes
    // reach the overrides below.
    initialize();
}

HYXDialog *TabPurchaseOrderDetail::createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness)
{
    return new DialogPurchaseOrderDetail(parent, itemBusiness);
}

HYXEntityModel *TabPurchaseOrderDetail::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelPurchaseOrderDetail(lines, this);
}
