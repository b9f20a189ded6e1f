#include "invoice.h"

namespace {

qint64 rawOf(const Money *amount)
{
    return amount ? amount->getRawAmount() : 0;
}

}

Invoice::Invoice(QObject *parent)
    : HYXEntity(parent)
{
    // An empty currency is the configured locale's.
    for (QPointer<Money> *field :
         {&m_subtotal, &m_discount, &m_tax, &m_grandTotal, &m_amountPaid, &m_netDue, &m_otherPayment, &m_service})
        *field = new Money(this, 0, QString());
}

void Invoice::calculateNetDue()
{
    const QString currency = m_grandTotal ? m_grandTotal->getCurrency() : QString();
    m_netDue = Money::fromRaw(rawOf(m_grandTotal) - rawOf(m_amountPaid) - rawOf(m_otherPayment), currency, this);
}

QString Invoice::statusText(int status)
{
    switch (status) {
    case 1:
        return tr("Fully Paid");
    case 2:
        return tr("Unpaid");
    case 3:
        return tr("Partially Paid");
    default:
        return QString();
    }
}
