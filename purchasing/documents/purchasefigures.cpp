/*
 * Gathers a purchase's or an order's header amounts, percentages and line totals into one
 * PurchaseFigures. No amount is copied: the value holds the document's own Money pointers, so it
 * is only good while the document lives. Each kind fills only the payment fields it has.
 */
#include "purchasefigures.h"

#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"

PurchaseFigures PurchaseFigures::of(const EntityAcquisition *purchase)
{
    PurchaseFigures figures;
    figures.subTotal = purchase->getSubtotal();
    figures.discountPercentage = purchase->getDiscountPercentage();
    figures.discount = purchase->getDiscount();
    figures.taxPercentage = purchase->getTaxPercentage();
    figures.tax = purchase->getTax();
    figures.grandTotal = purchase->getGrandTotal();
    figures.amountPaid = purchase->getAmountPaid();
    figures.otherPayment = purchase->getOtherPayment();
    // One total per line, in the document's order; each is the line's own amount.
    for (const EntityAcquisitionDetail *line : purchase->getDetails())
        figures.lineTotals.append(line->getTotalPrice());
    return figures;
}

PurchaseFigures PurchaseFigures::of(const EntityPurchaseOrder *order)
{
    PurchaseFigures figures;
    figures.subTotal = order->getSubTotal();
    figures.discountPercentage = order->getDiscountPercentage();
    figures.discount = order->getDiscount();
    figures.taxPercentage = order->getTaxPercentage();
    figures.tax = order->getTax();
    figures.grandTotal = order->getGrandTotal();
    // Only an order has a deposit; amountPaid and otherPayment stay null here.
    figures.deposit = order->getDeposit();
    for (const EntityPurchaseOrderDetail *line : order->getDetails())
        figures.lineTotals.append(line->getTotalPrice());
    return figures;
}
