/*
 * The purchase form's page of free lines. The shared line list is given the purchases business
 * object, the insert, update and delete detail permissions, and the line form's roles. This class
 * supplies only the line form and the grid model.
 */
#include "tabpurchasedetail.h"

#include "businesspurchases.h"
#include "dialogpurchasedetail.h"
#include "posbusinessregistry.h"
#include "tablemodelpurchasedetail.h"

TabPurchaseDetail::TabPurchaseDetail(QWidget *parent, QWidget *nextFocusWidget)
    : PurchaseLineListOf(parent, nextFocusWidget, PosBusinessRegistry::instance()->getPurchases(),
                         {BusinessPurchases::INSERT_PURCHASE_DETAIL, BusinessPurchases::UPDATE_PURCHASE_DETAIL,
                          BusinessPurchases::DELETE_PURCHASE_DETAIL},
                         DialogPurchaseDetail::roles())
{
    // Called here in the derived constructor, where virtual calls already reach the overrides
    // below.
    initialize();
}

HYXDialog *TabPurchaseDetail::createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness)
{
    return new DialogPurchaseDetail(parent, itemBusiness);
}

HYXEntityModel *TabPurchaseDetail::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelPurchaseDetail(lines, this);
}
