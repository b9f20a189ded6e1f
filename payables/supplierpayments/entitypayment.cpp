/*
 * Builds the supplier payment entity: it takes over the expense lines removed from it and picks
 * out the invoice lines that pay something.
 */
#include "entitypayment.h"

#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"

EntityPayment::EntityPayment(QObject *parent)
    : HYXEntity(parent)
{
}

EntityPayment::~EntityPayment() = default;

void EntityPayment::setDeletedExpenses(const QList<EntityPaymentExpenses *> &lines)
{
    m_deletedExpenses = lines;
    // Null entries stay in the list and get no parent.
    for (EntityPaymentExpenses *line : lines) {
        if (line)
            line->setParent(this);
    }
}

QList<EntityPaymentInvoices *> EntityPayment::getDetails() const
{
    QList<EntityPaymentInvoices *> paying;
    for (EntityPaymentInvoices *line : m_invoices) {
        // Only an exact raw zero is dropped, so a negative amount stays a line.
        if (Money::rawOf(line->getAmountPaid()) != 0)
            paying.append(line);
    }
    return paying;
}
