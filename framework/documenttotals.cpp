/*
 * Adds and scales document figures in whole minor units. Line totals are summed raw after their
 * currencies are checked against the first line's, and the grand total is plain integer
 * arithmetic. Percentages are converted both ways between an amount and the subtotal.
 */
#include "documenttotals.h"

#include "money.h"

#include <cmath>
#include <memory>

namespace DocumentTotals {

Money *subtotalOf(const QList<Money *> &lineTotals, const QString &currency, QString *error)
{
    const Money *first = nullptr;
    qint64 sum = 0;
    for (const Money *total : lineTotals) {
        if (!total)
            continue;
        if (!first)
            first = total;
        // The first non-null line sets the currency that every later line is checked against; that
        // first line is checked against itself.
        if (!Money::addable(first, total)) {
            if (error)
                *error = Money::notAddable(first->getCurrency(), total->getCurrency());
            return nullptr;
        }
        sum += total->getRawAmount();
    }
    return Money::fromRaw(sum, first ? first->getCurrency() : currency);
}

qint64 grandTotalOf(qint64 subtotal, qint64 discount, qint64 charges)
{
    return subtotal - discount + charges;
}

Money *percentageAmount(const Money *subtotal, double percent)
{
    if (!subtotal)
        return Money::fromRaw(0, QString());
    return *subtotal * (percent / 100.0);
}

double percentOf(double amount, double subtotal)
{
    if (subtotal == 0.0)
        return 0.0;
    // Worked example: amount 1 of subtotal 3 gives 33.333…; times 1000 is 33333.33, less 0.49 is
    // 33332.84, and ceil gives 33333, so the result is 33.333.
    return std::ceil((amount * 100.0 / subtotal) * 1000.0 - 0.49) / 1000.0;
}

bool followsPercentage(const Money *amount, double percent, const Money *subtotal)
{
    const std::unique_ptr<Money> expected(percentageAmount(subtotal, percent));
    return Money::rawOf(amount) == expected->getRawAmount();
}

} // namespace DocumentTotals
