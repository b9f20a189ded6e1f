/*
 * Binds the credit note form's totals widgets to the shared document-totals logic. The constructor
 * maps the note's own widget set onto the base's, with the change field and its label standing in
 * as the net-due pair. It registers the discount as a percentage-or-amount part and recomputes
 * whenever a field's editing finishes. fillFrom shows a stored note's figures unchanged, writeTo
 * copies them back into the note, and checkFigures adds the paid-back limit to the base's checks.
 */
#include "creditnotetotalsfields.h"

#include "appnumberedit.h"
#include "documenttotals.h"
#include "entitycreditnote.h"
#include "hyxdialog.h"
#include "money.h"
#include "moneyedit.h"

CreditNoteTotalsFields::CreditNoteTotalsFields(const Widgets &widgets, QObject *parent)
    : DocumentTotalsFields(totalsOf(widgets), parent)
    , m_w(widgets)
{
    // fillFrom reaches this discount part as parts()[0].
    addPart(widgets.discPerc, widgets.discount, true,
            QT_TR_NOOP("The discount percentage must be a number from 0 to 100"),
            QT_TR_NOOP("The discount must be an amount of 0 or more"), QT_TR_NOOP("The discount"));
    connect(widgets.discPerc, &QLineEdit::editingFinished, this, [this]() { percentFinished(m_w.discPerc); });
    connect(widgets.discount, &QLineEdit::editingFinished, this, [this]() { amountFinished(m_w.discount); });
    connect(widgets.paid, &QLineEdit::editingFinished, this, [this]() { recalculate(); });
    // A new note gives no discount until one is typed.
    widgets.discPerc->setValue(0.0);
}

void CreditNoteTotalsFields::checkFigures(HYXDialog *form) const
{
    validate(form);
    // A paid field that validate already refused keeps only that error; the comparison below is
    // not made on it.
    if (form->errors().contains(m_w.paid))
        return;
    // Raw figures are compared, so paid 120.00 against a grand total of 100.00 is refused, while
    // 100.00 passes.
    if (fieldRaw(m_w.paid) > fieldRaw(m_w.grandTotal))
        form->addError(m_w.paid, tr("The amount paid cannot be more than the grand total"));
}

DocumentTotalsFields::Widgets CreditNoteTotalsFields::totalsOf(const Widgets &widgets)
{
    DocumentTotalsFields::Widgets totals;
    totals.subTotal = widgets.subTotal;
    totals.grandTotal = widgets.grandTotal;
    totals.paid = widgets.paid;
    totals.netDue = widgets.change;
    totals.netDueLabel = widgets.changeLabel;
    return totals;
}

void CreditNoteTotalsFields::fillFrom(const EntityCreditNote *note)
{
    // Shown as stored, the label as it was.
    setCurrency(note->getSubtotal() ? note->getSubtotal()->getCurrency() : QString());
    m_w.subTotal->setMoney(Money::copyOf(note->getSubtotal(), m_w.subTotal));
    m_w.discPerc->setValue(note->getDiscountPercentage());
    m_w.discount->setMoney(Money::copyOf(note->getDiscount(), m_w.discount));
    m_w.grandTotal->setMoney(Money::copyOf(note->getGrandTotal(), m_w.grandTotal));
    m_w.paid->setMoney(Money::copyOf(note->getAmountPaid(), m_w.paid));
    m_w.change->setMoney(Money::copyOf(note->getChange(), m_w.change));
    // The note stores both the percentage and the amount, so which of the two leads is worked out
    // again from the stored figures.
    parts()[0].givenAsPercentage =
        DocumentTotals::followsPercentage(note->getDiscount(), note->getDiscountPercentage(), note->getSubtotal());
}

void CreditNoteTotalsFields::writeTo(EntityCreditNote *note) const
{
    // Each figure goes in through amountFor with the note passed along, so the note gets its own
    // copy.
    note->setSubtotal(amountFor(m_w.subTotal, note));
    note->setDiscountPercentage(m_w.discPerc->value());
    note->setDiscount(amountFor(m_w.discount, note));
    note->setGrandTotal(amountFor(m_w.grandTotal, note));
    note->setAmountPaid(amountFor(m_w.paid, note));
    note->setChange(amountFor(m_w.change, note));
}
