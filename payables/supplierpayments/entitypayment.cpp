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
    for (EntityPaymentExpenses *line : lines) {
        if (line)
            line->setParent(this);
    }
}
