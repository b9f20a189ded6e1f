/*
 * Drives the totals block of a purchase or order form. The shared boxes go to
 * DocumentTotalsFields, while discount and tax are added as two parts, each pairing a percentage
 * box with an amount box. fillFrom shows a stored document's figures, recalculates, and then
 * decides for each part whether it follows its percentage; writeTo puts the boxes' amounts back on
 * the document.
 */
#include "purchasetotalsfields.h"

#include "appnumberedit.h"
#include "businesspurchases.h"
#include "documenttotals.h"
#include "entityacquisition.h"
#include "entitypurchaseorder.h"
#include "money.h"
#include "moneyedit.h"

PurchaseTotalsFields::PurchaseTotalsFields(const Widgets &widgets, QObject *parent)
    : DocumentTotalsFields(totalsOf(widgets), parent)
    , m_w(widgets)
{
    // Discount is added first and tax second; followFigures reaches them as parts 0 and 1, so this
    // order must stay. The texts are only marked for translation here.
    addPart(widgets.discPerc, widgets.discount, true,
            QT_TR_NOOP("The discount percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The discount must be an amount of 0 or more"), QT_TR_NOOP("The discount"));
    addPart(widgets.taxPerc, widgets.tax, false, QT_TR_NOOP("The tax percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The tax must be an amount of 0 or more"), QT_TR_NOOP("The tax"));
    connect(widgets.discPerc, &QLineEdit::editingFinished, this, [this]() { percentFinished(m_w.discPerc); });
    connect(widgets.taxPerc, &QLineEdit::editingFinished, this, [this]() { percentFinished(m_w.taxPerc); });
    connect(widgets.discount, &QLineEdit::editingFinished, this, [this]() { amountFinished(m_w.discount); });
    connect(widgets.tax, &QLineEdit::editingFinished, this, [this]() { amountFinished(m_w.tax); });
    // A form without a paid box skips this; with one, every change to the paid text recalculates
    // the block.
    if (widgets.paid)
        connect(widgets.paid, &QLineEdit::textChanged, this, [this]() { recalculate(); });
    // A new document gives no discount and no tax until one is typed.
    widgets.discPerc->setValue(0.0);
    widgets.taxPerc->setValue(0.0);
    // The block's boxes show large amounts whole, whatever room the form's
    // other columns take.
    for (MoneyEdit *box : {widgets.subTotal, widgets.discount, widgets.tax})
        box->fitLargeAmounts();
}

// Only the boxes the base handles itself; the discount and tax boxes reach it through the parts.
DocumentTotalsFields::Widgets PurchaseTotalsFields::totalsOf(const Widgets &widgets)
{
    DocumentTotalsFields::Widgets totals;
    totals.subTotal = widgets.subTotal;
    totals.grandTotal = widgets.grandTotal;
    totals.paid = widgets.paid;
    totals.credit = widgets.credit;
    totals.netDue = widgets.netDue;
    totals.netDueLabel = widgets.netDueLabel;
    totals.deposit = widgets.deposit;
    return totals;
}

qint64 PurchaseTotalsFields::owedOf(qint64 total, qint64 paid, qint64 credit) const
{
    // Paying more than the total gives a negative figure whatever the credit: total 1000 and paid
    // 1200 give -200. Otherwise BusinessPurchases decides.
    if (paid > total)
        return total - paid;
    return BusinessPurchases::owedOf(total, paid, credit);
}

void PurchaseTotalsFields::showFigures(const PurchaseFigures &figures)
{
    // Set before any amount is shown; a document without a sub total gives an empty currency.
    setCurrency(figures.subTotal ? figures.subTotal->getCurrency() : QString());
    // Each box gets its own copy, parented to the box, so the form never holds the document's
    // amounts.
    m_w.subTotal->setMoney(Money::copyOf(figures.subTotal, m_w.subTotal));
    m_w.discPerc->setValue(figures.discountPercentage);
    m_w.discount->setMoney(Money::copyOf(figures.discount, m_w.discount));
    m_w.taxPerc->setValue(figures.taxPercentage);
    m_w.tax->setMoney(Money::copyOf(figures.tax, m_w.tax));
    m_w.grandTotal->setMoney(Money::copyOf(figures.grandTotal, m_w.grandTotal));
}

void PurchaseTotalsFields::followFigures(const PurchaseFigures &figures)
{
    QList<Part> &parts = this->parts();
    // DocumentTotals decides, from the stored amount, percentage and sub total, whether the part
    // counts as given by its percentage.
    parts[0].givenAsPercentage =
        DocumentTotals::followsPercentage(figures.discount, figures.discountPercentage, figures.subTotal);
    parts[1].givenAsPercentage =
        DocumentTotals::followsPercentage(figures.tax, figures.taxPercentage, figures.subTotal);
}

void PurchaseTotalsFields::fillFrom(const EntityAcquisition *purchase)
{
    const PurchaseFigures figures = PurchaseFigures::of(purchase);
    showFigures(figures);
    m_w.paid->setMoney(Money::copyOf(figures.amountPaid, m_w.paid));
    m_w.credit->setMoney(Money::copyOf(figures.otherPayment, m_w.credit));
    // Recalculated once the paid and credit boxes hold the stored amounts; followFigures then
    // works from the stored figures, not from the recalculated boxes.
    recalculate();
    followFigures(figures);
}

void PurchaseTotalsFields::fillFrom(const EntityPurchaseOrder *order)
{
    const PurchaseFigures figures = PurchaseFigures::of(order);
    showFigures(figures);
    m_w.deposit->setMoney(Money::copyOf(figures.deposit, m_w.deposit));
    recalculate();
    followFigures(figures);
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
    // An other payment the purchase already holds is kept; the credit box's amount is written only
    // when it has none.
    if (!purchase->getOtherPayment())
        purchase->setOtherPayment(amountFor(m_w.credit, purchase));
}

void PurchaseTotalsFields::writeTo(EntityPurchaseOrder *order) const
{
    order->setSubTotal(amountFor(m_w.subTotal, order));
    order->setDiscountPercentage(m_w.discPerc->value());
    order->setDiscount(amountFor(m_w.discount, order));
    order->setTaxPercentage(m_w.taxPerc->value());
    order->setTax(amountFor(m_w.tax, order));
    order->setGrandTotal(amountFor(m_w.grandTotal, order));
    // An order stores a deposit where a purchase stores its paid and credit amounts.
    order->setDeposit(amountFor(m_w.deposit, order));
}
