#include "invoice.h"

#include <cmath>
#include <memory>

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

void Invoice::calculateGrandTotal()
{
    const QString currency = m_subtotal ? m_subtotal->getCurrency() : QString();
    m_grandTotal = Money::fromRaw(grandTotalOf(rawOf(m_subtotal), rawOf(m_discount), rawOf(m_tax), rawOf(m_service)),
                                  currency, this);
}

void Invoice::changeSubtotal(Money *subtotal)
{
    const std::unique_ptr<Money> old(Money::copyOf(m_subtotal, nullptr));
    if (!subtotal)
        subtotal = Money::fromRaw(0, old ? old->getCurrency() : QString());
    subtotal->setParent(this);
    m_subtotal = subtotal;
    const auto follow = [&](QPointer<Money> &amount, double &percent) {
        if (followsPercentage(amount, percent, old.get())) {
            Money *followed = percentageAmount(subtotal, percent);
            followed->setParent(this);
            amount = followed;
        } else {
            percent = percentOf(amount ? amount->getAmount() : 0.0, subtotal->getAmount());
        }
    };
    follow(m_discount, m_discountPerc);
    follow(m_tax, m_taxPerc);
    follow(m_service, m_servicePerc);
    calculateGrandTotal();
    calculateNetDue();
}

Invoice::PaymentState Invoice::paymentState() const
{
    const qint64 paid = rawOf(m_amountPaid) + rawOf(m_otherPayment);
    if (paid >= rawOf(m_grandTotal))
        return FullyPaid;
    if (paid == 0)
        return Unpaid;
    return PartiallyPaid;
}

Money *Invoice::subtotalOf(const QList<Money *> &lineTotals, const QString &currency)
{
    QString target = currency;
    for (const Money *total : lineTotals) {
        if (total) {
            target = total->getCurrency();
            break;
        }
    }
    qint64 sum = 0;
    for (const Money *total : lineTotals) {
        if (!total)
            continue;
        sum += total->getCurrency() == target ? total->getRawAmount()
                                              : Money(nullptr, total->getAmount(), target).getRawAmount();
    }
    return Money::fromRaw(sum, target);
}

qint64 Invoice::grandTotalOf(qint64 subtotal, qint64 discount, qint64 tax, qint64 service)
{
    return subtotal - discount + tax + service;
}

Money *Invoice::percentageAmount(const Money *subtotal, double percent)
{
    if (!subtotal)
        return Money::fromRaw(0, QString());
    return *subtotal * (percent / 100.0);
}

double Invoice::percentOf(double amount, double subtotal)
{
    if (subtotal == 0.0)
        return 0.0;
    return std::ceil((amount * 100.0 / subtotal) * 1000.0 - 0.49) / 1000.0;
}

bool Invoice::followsPercentage(const Money *amount, double percent, const Money *subtotal)
{
    const std::unique_ptr<Money> expected(percentageAmount(subtotal, percent));
    return rawOf(amount) == expected->getRawAmount();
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
