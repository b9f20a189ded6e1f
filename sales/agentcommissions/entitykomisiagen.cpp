/*
 * Builds a payment whose three amounts start as zero Money children with no currency. It also
 * works out the net due from its grand total and amount paid.
 */
#include "entitykomisiagen.h"

EntityKomisiAgen::EntityKomisiAgen(QObject *parent)
    : HYXEntity(parent)
    , m_grandTotal(new Money(this, 0, QString()))
    , m_amountPaid(new Money(this, 0, QString()))
    , m_netDue(new Money(this, 0, QString()))
{
}

void EntityKomisiAgen::calculateNetDue()
{
    const QString currency = m_grandTotal ? m_grandTotal->getCurrency() : QString();
    // The new Money is assigned to the guarded pointer. For example, a grand total of 500 with 200
    // paid gives a net due of 300.
    m_netDue = Money::fromRaw(Money::rawOf(m_grandTotal) - Money::rawOf(m_amountPaid), currency, this);
}
