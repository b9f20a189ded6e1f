/*
 * The expense-item grid of a supplier payment. It is built on the payment business object and
 * makes a DialogPaymentExpenses to edit a line and a TableModelPaymentExpenses to list the lines.
 * The dialog is given the same roles as the grid.
 */
#include "tabpaymentexpenses.h"

#include "businesspayment.h"
#include "dialogpaymentexpenses.h"
#include "posbusinessregistry.h"
#include "tablemodelpaymentexpenses.h"

TabPaymentExpenses::TabPaymentExpenses(QWidget *parent, QWidget *nextFocusWidget)
    : PurchaseLineListOf(parent, nextFocusWidget, PosBusinessRegistry::instance()->getPayment(), {}, roles())
{
    // initialize runs after the base is fully built, so any virtual call it makes reaches this
    // class's overrides.
    initialize();
}

PurchaseLineRoles TabPaymentExpenses::roles()
{
    // The names of the line properties for quantity, an unused null role, unit price and amount;
    // the grid and the dialog both read these names.
    return {"Qty", nullptr, "UnitPrice", "Amount"};
}

HYXDialog *TabPaymentExpenses::createLineForm(QWidget *parent, HYXBusinessLogic *itemBusiness)
{
    return new DialogPaymentExpenses(parent, itemBusiness);
}

HYXEntityModel *TabPaymentExpenses::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelPaymentExpenses(lines, this);
}
