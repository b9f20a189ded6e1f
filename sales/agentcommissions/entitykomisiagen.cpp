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
    const qint64 total = m_grandTotal ? m_grandTotal->getRawAmount() : 0;
    const qint64 paid = m_amountPaid ? m_amountPaid->getRawAmount() : 0;
    m_netDue = Money::fromRaw(total - paid, currency, this);
}
