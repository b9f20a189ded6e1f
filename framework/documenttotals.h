#ifndef DOCUMENTTOTALS_H
#define DOCUMENTTOTALS_H

#include <QList>
#include <QtGlobal>
#include <QString>

class Money;

// The sums a document with lines makes of its figures: what its forms show
// and what its records store, on whole minor units.
namespace DocumentTotals {

// The sum of the line totals (null ones skipped), in the first line's
// currency; without a line, zero in the given currency. Parentless. Null
// when a line is in a currency whose minor units do not add to the first
// one's (Money::addable), with *error, when given, saying so: amounts of
// two currencies are never added up.
Money *subtotalOf(const QList<Money *> &lineTotals, const QString &currency = QString(), QString *error = nullptr);
// A document's total from its parts, in minor units of one currency: the
// subtotal less the discount plus what is charged on it (tax, service).
qint64 grandTotalOf(qint64 subtotal, qint64 discount, qint64 charges);
// What a percentage of the subtotal comes to, rounded to the minor unit (a
// half goes up), in the subtotal's currency; a parentless value.
Money *percentageAmount(const Money *subtotal, double percent);
// The percentage an amount is of the subtotal, to three decimals: a
// remainder above 0.49 of a thousandth goes up. 0 when the subtotal is 0
// (there is no percentage of nothing).
double percentOf(double amount, double subtotal);
// Whether the amount is what the percentage of the subtotal comes to, that
// is, whether it follows the percentage (an amount given as such leaves a
// percentage of three decimals, which rarely gives it back).
bool followsPercentage(const Money *amount, double percent, const Money *subtotal);

} // namespace DocumentTotals

#endif
