/*
 * Ties a purchase's totals widgets to the shared document-totals logic. The constructor hands the
 * shared widgets to the base, registers discount and tax as parts (a percentage field and an
 * amount field each), and recalculates when they are edited. fillFrom loads a stored purchase into
 * the widgets, then marks each part as following its percentage or not. writeTo copies the widgets
 * back onto the purchase.
 */
#include "purchasetotalsfields.h"

#include "appnumberedit.h"
#include "documenttotals.h"
#include "entityacquisition.h"
#include "money.h"
#include "moneyedit.h"

PurchaseTotalsFields::PurchaseTotalsFields(const Widgets &widgets, QObject *parent)
    : DocumentTotalsFields(totalsOf(widgets), parent)
    , m_w(widgets)
{
    // Part 0 is the discount and part 1 the tax. fillFrom indexes parts() in this order, so
    // reordering these calls would give each part the other's flag.
    addPart(widgets.discPerc, widgets.discount, true);
    addPart(widgets.taxPerc, widgets.tax, false);
    connect(widgets.discPerc, &QLineEdit::editingFinished, this, [this]() { percentFinished(m_w.discPerc); });
    connect(widgets.taxPerc, &QLineEdit::editingFinished, this, [this]() { percentFinished(m_w.taxPerc); });
    connect(widgets.discount, &QLineEdit::editingFinished, this, [this]() { amountFinished(m_w.discount); });
    connect(widgets.tax, &QLineEdit::editingFinished, this, [this]() { amountFinished(m_w.tax); });
    // The paid field recalculates on every text change, while the other fields wait until editing
    // finishes.
    connect(widgets.paid, &QLineEdit::textChanged, this, [this]() { recalculate(); });
}

DocumentTotalsFields::Widgets PurchaseTotalsFields::totalsOf(const Widgets &widgets)
{
    DocumentTotalsFields::Widgets totals;
    totals.subTotal = widgets.subTotal;
    totals.grandTotal = widgets.grandTotal;
    totals.paid = widgets.paid;
    totals.credit = widgets.credit;
    totals.netDue = widgets.netDue;
    totals.netDueLabel = widgets.netDueLabel;
    return totals;
}

void PurchaseTotalsFields::fillFrom(const EntityAcquisition *purchase)
{
    // A purchase without a subtotal gives an empty currency.
    setCurrency(purchase->getSubtotal() ? purchase->getSubtotal()->getCurrency() : QString());
    m_w.subTotal->setMoney(Money::copyOf(purchase->getSubtotal(), m_w.subTotal));
    m_w.discPerc->setValue(purchase->getDiscountPercentage());
    m_w.discount->setMoney(Money::copyOf(purchase->getDiscount(), m_w.discount));
    m_w.taxPerc->setValue(purchase->getTaxPercentage());
    m_w.tax->setMoney(Money::copyOf(purchase->getTax(), m_w.tax));
    m_w.grandTotal->setMoney(Money::copyOf(purchase->getGrandTotal(), m_w.grandTotal));
    m_w.paid->setMoney(Money::copyOf(purchase->getAmountPaid(), m_w.paid));
    m_w.credit->setMoney(Money::copyOf(purchase->getOtherPayment(), m_w.credit));
    recalculate();
    // The flags are set after recalculate, from the purchase's stored discount, tax and subtotal
    // rather than from the recalculated widgets.
    QList<Part> &figures = parts();
    figures[0].givenAsPercentage =
        DocumentTotals::followsPercentage(purchase->getDiscount(), purchase->getDiscountPercentage(),
                                          purchase->getSubtotal());
    figures[1].givenAsPercentage =
        DocumentTotals::followsPercentage(purchase->getTax(), purchase->getTaxPercentage(), purchase->getSubtotal());
}

void PurchaseTotalsFields::writeTo(EntityAcquisition *purchase) const
{
    purchase->setSubtotal(amountFor(m_w.subTotal, purchase));
    purchase->setDiscountPercentage(m_w.discPerc->value());
    purchase->setDiscount(amountFor(m_w.discount, purchase));
    purchase->setTaxPercentage(m_w.taxPerc->value());
    purchase->setTax(amountFor(m_w.tax, purchase));
    purchase->setGrandTotal(amountFor(m_w.grandTotal, purchase));
    purchase->setAmountPaid(amountFor(m_w.paid, purchase));
    // Other payments come from the credit field only while the purchase has none. Once they are
    // set, the form's value never overwrites them.
    if (!purchase->getOtherPayment())
        purchase->setOtherPayment(amountFor(m_w.credit, purchase));
}
