/*
 * Keeps a sale header's amounts consistent, working money in minor units and taking the sums and
 * percentages from DocumentTotals. After the lines change, changeSubtotal replaces the subtotal
 * and lets discount, tax and service follow. It then computes the grand total before the net due,
 * since what is owed is read from the grand total.
 */
#include "invoice.h"

#include "documenttotals.h"

#include <memory>

Invoice::Invoice(QObject *parent)
    : HYXEntity(parent)
{
    // An empty currency is the configured locale's.
    for (QPointer<Money> *field :
         {&m_subtotal, &m_discount, &m_tax, &m_grandTotal, &m_amountPaid, &m_netDue, &m_otherPayment, &m_service})
        *field = new Money(this, 0, QString());
}

QString Invoice::currency() const
{
    return m_grandTotal ? m_grandTotal->getCurrency() : QString();
}

qint64 Invoice::owedRaw() const
{
    return owedOf(Money::rawOf(m_grandTotal), Money::rawOf(m_amountPaid), Money::rawOf(m_otherPayment));
}

qint64 Invoice::owedOf(qint64 grandTotal, qint64 paid, qint64 otherPayment)
{
    return grandTotal - paid - otherPayment;
}

void Invoice::calculateNetDue()
{
    m_netDue = Money::fromRaw(owedRaw(), currency(), this);
}

void Invoice::calculateGrandTotal()
{
    const QString currency = m_subtotal ? m_subtotal->getCurrency() : QString();
    m_grandTotal = Money::fromRaw(grandTotalOf(Money::rawOf(m_subtotal), Money::rawOf(m_discount), Money::rawOf(m_tax),
                                               Money::rawOf(m_service)),
                                  currency, this);
}

void Invoice::changeSubtotal(Money *subtotal)
{
    // The old subtotal is copied before it is replaced, because followsPercentage compares each
    // amount with its percentage of the old value; a null argument becomes a zero in the old
    // currency.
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
            // For example, take a 10% discount of 5.00 on a 50.00 subtotal. A new subtotal of
            // 80.00 makes it 8.00. A discount of 6.00, which is not 10% of 50.00, instead stays
            // 6.00 and its percentage becomes 7.5.
            percent = percentOf(amount ? amount->getAmount() : 0.0, subtotal->getAmount());
        }
    };
    follow(m_discount, m_discountPerc);
    follow(m_tax, m_taxPerc);
    follow(m_service, m_servicePerc);
    calculateGrandTotal();
    calculateNetDue();
}

Invoice::Status Invoice::paymentState() const
{
    // Nothing owed, or change due, counts as paid; a zero grand total is paid too.
    if (owedRaw() <= 0)
        return Paid;
    if (Money::rawOf(m_amountPaid) + Money::rawOf(m_otherPayment) == 0)
        return Unpaid;
    return PartlyPaid;
}

Money *Invoice::subtotalOf(const QList<Money *> &lineTotals, const QString &currency, QString *error)
{
    return DocumentTotals::subtotalOf(lineTotals, currency, error);
}

qint64 Invoice::grandTotalOf(qint64 subtotal, qint64 discount, qint64 tax, qint64 service)
{
    // Tax and service are added before DocumentTotals takes them, e.g. 10000 - 500 + (1000 + 500)
    // = 11000 minor units.
    return DocumentTotals::grandTotalOf(subtotal, discount, tax + service);
}

Money *Invoice::percentageAmount(const Money *subtotal, double percent)
{
    return DocumentTotals::percentageAmount(subtotal, percent);
}

double Invoice::percentOf(double amount, double subtotal)
{
    return DocumentTotals::percentOf(amount, subtotal);
}

bool Invoice::followsPercentage(const Money *amount, double percent, const Money *subtotal)
{
    return DocumentTotals::followsPercentage(amount, percent, subtotal);
}

QString Invoice::statusText(int status)
{
    switch (status) {
    case Paid:
        return tr("Fully Paid");
    case Unpaid:
        return tr("Unpaid");
    case PartlyPaid:
        return tr("Partially Paid");
    default:
        // Any other value, 0 included (the status of an invoice never given one), shows as empty.
        return QString();
    }
}
