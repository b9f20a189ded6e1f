/*
 * The line dialog for a supplier payment's expense items. It takes its field roles from
 * TabPaymentExpenses, so the dialog and the grid read the same properties. It creates
 * EntityPaymentExpenses lines and supplies its own messages for a missing price and a missing
 * quantity.
 */
#include "dialogpaymentexpenses.h"

#include "entitypaymentexpenses.h"
#include "tabpaymentexpenses.h"

DialogPaymentExpenses::DialogPaymentExpenses(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : DialogPurchaseLine(parent, itemBusiness, TabPaymentExpenses::roles())
{
}

HYXEntity *DialogPaymentExpenses::newLine(QObject *parent) const
{
    return new EntityPaymentExpenses(parent);
}

QString DialogPaymentExpenses::priceMissingMessage() const
{
    return tr("Enter the purchase price of this item");
}

QString DialogPaymentExpenses::quantityMissingMessage() const
{
    return tr("Enter the quantity of this item");
}
