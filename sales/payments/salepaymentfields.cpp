/*
 * Ties a sale form's payment widgets to the shared document-totals logic. The constructor hands
 * the total widgets to the base class and registers discount, tax and service as percentage/amount
 * pairs. fillFrom copies a stored invoice into the widgets without recalculating, and marks each
 * pair as given by percentage or by amount. writeTo copies the widgets back and lets the invoice
 * work out its own net due. applyMemberDiscount sets the discount percentage and then runs the
 * same step as a finished edit, so the totals follow.
 */
#include "salepaymentfields.h"

#include "appnumberedit.h"
#include "hyxdialog.h"
#include "entitymember.h"
#include "invoice.h"
#include "money.h"
#include "moneyedit.h"

#include <QLabel>

SalePaymentFields::SalePaymentFields(const Widgets &widgets, QObject *parent)
    : DocumentTotalsFields(totalsOf(widgets), parent)
    , m_w(widgets)
{
    // The parts are added in the order Discount, Tax, Service, so the indexes of parts() match
    // PartIndex; fillFrom depends on this order. QT_TR_NOOP only marks the texts for translation,
    // so they are translated where they are shown, not here.
    addPart(widgets.discPerc, widgets.discount, true,
            QT_TR_NOOP("The discount percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The discount must be an amount of 0 or more"), QT_TR_NOOP("The discount"));
    addPart(widgets.taxPerc, widgets.tax, false, QT_TR_NOOP("The tax percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The tax must be an amount of 0 or more"), QT_TR_NOOP("The tax"));
    addPart(widgets.servicePerc, widgets.service, false,
            QT_TR_NOOP("The service percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The service must be an amount of 0 or more"), QT_TR_NOOP("The service"));
}

// Picks out the widgets the base class handles itself; the percentage and amount pairs reach it
// separately, through addPart.
DocumentTotalsFields::Widgets SalePaymentFields::totalsOf(const Widgets &widgets)
{
    DocumentTotalsFields::Widgets totals;
    totals.subTotal = widgets.subTotal;
    totals.grandTotal = widgets.grandTotal;
    totals.grandTotalLarge = widgets.grandTotalLarge;
    totals.paid = widgets.paid;
    totals.credit = widgets.credit;
    totals.netDue = widgets.netDue;
    totals.netDueLabel = widgets.netDueLabel;
    return totals;
}

bool SalePaymentFields::memberDiscountValid(const EntityMember *member, const QDate &today)
{
    // A null member, or one without a valid expiry date, gives no discount. The expiry day itself
    // still counts: an expiry of 31 March with today 31 March gives true, and 1 April gives false.
    return member && member->getExpiredDate().isValid() && today <= member->getExpiredDate();
}

void SalePaymentFields::applyMemberDiscount(const EntityMember *member, const QDate &today)
{
    if (!memberDiscountValid(member, today))
        return;
    m_w.discPerc->setValue(member->getDiscountPercentage());
    // Runs the same step as when the user finishes editing the percentage, so the discount amount
    // and the totals are worked out again from the new value.
    percentFinished(m_w.discPerc);
}

void SalePaymentFields::fillFrom(const Invoice *invoice)
{
    // An invoice with no subtotal leaves the currency empty; the other amounts are then copied as
    // they are.
    setCurrency(invoice->getSubtotal() ? invoice->getSubtotal()->getCurrency() : QString());
    m_w.subTotal->setMoney(Money::copyOf(invoice->getSubtotal(), m_w.subTotal));
    m_w.discPerc->setValue(invoice->getDiscountPerc());
    m_w.discount->setMoney(Money::copyOf(invoice->getDiscount(), m_w.discount));
    m_w.taxPerc->setValue(invoice->getTaxPerc());
    m_w.tax->setMoney(Money::copyOf(invoice->getTax(), m_w.tax));
    m_w.servicePerc->setValue(invoice->getServicePerc());
    m_w.service->setMoney(Money::copyOf(invoice->getService(), m_w.service));
    m_w.grandTotal->setMoney(Money::copyOf(invoice->getGrandTotal(), m_w.grandTotal));
    // The large total is optional, so it is filled only when the form has one.
    if (m_w.grandTotalLarge)
        m_w.grandTotalLarge->setMoney(Money::copyOf(invoice->getGrandTotal(), m_w.grandTotalLarge));
    m_w.paid->setMoney(Money::copyOf(invoice->getAmountPaid(), m_w.paid));
    m_w.credit->setMoney(Money::copyOf(invoice->getOtherPayment(), m_w.credit));
    // The owed amount is shown from the stored net due's raw value, not worked out from the
    // fields.
    showOwed(Money::rawOf(invoice->getNetDue()));
    // Indexing by Discount, Tax and Service relies on the order of addPart in the constructor; the
    // comparison uses the stored subtotal, so a stored amount that does not match its percentage
    // of that subtotal keeps the pair given as an amount.
    QList<Part> &figures = parts();
    figures[Discount].givenAsPercentage =
        Invoice::followsPercentage(invoice->getDiscount(), invoice->getDiscountPerc(), invoice->getSubtotal());
    figures[Tax].givenAsPercentage =
        Invoice::followsPercentage(invoice->getTax(), invoice->getTaxPerc(), invoice->getSubtotal());
    figures[Service].givenAsPercentage =
        Invoice::followsPercentage(invoice->getService(), invoice->getServicePerc(), invoice->getSubtotal());
}

void SalePaymentFields::writeTo(Invoice *invoice) const
{
    // Every amount goes through amountFor with the invoice; the percentages are copied straight
    // from the number edits.
    invoice->setSubtotal(amountFor(m_w.subTotal, invoice));
    invoice->setDiscountPerc(m_w.discPerc->value());
    invoice->setDiscount(amountFor(m_w.discount, invoice));
    invoice->setTaxPerc(m_w.taxPerc->value());
    invoice->setTax(amountFor(m_w.tax, invoice));
    invoice->setServicePerc(m_w.servicePerc->value());
    invoice->setService(amountFor(m_w.service, invoice));
    invoice->setGrandTotal(amountFor(m_w.grandTotal, invoice));
    invoice->setAmountPaid(amountFor(m_w.paid, invoice));
    invoice->setOtherPayment(amountFor(m_w.credit, invoice));
    // Comes last because the invoice works out the net due from the total, paid and credit amounts
    // that were just set.
    invoice->calculateNetDue();
}
