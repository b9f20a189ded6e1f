/*
 * Validates document figures and turns each failure into a translated message that names the
 * field. The is* predicates test ranges, and each *Error wrapper returns an empty string on a pass
 * or a sentence quoting the value. Money amounts are compared in minor units. They are first
 * checked against the restaurant currency by currencyError, which reads RestaurantCurrency on each
 * call. lineErrors and sumError combine these checks, building temporary Money objects for limits,
 * products and expected totals.
 */
#include "figurechecks.h"

#include "money.h"
#include "restaurantcurrency.h"
#include "wideamount.h"

#include <cmath>
#include <memory>

namespace {

// The largest amount in the currency.
std::unique_ptr<Money> largest(const QString &currency)
{
    // The raw pointer from Money::fromRaw is owned by the returned unique_ptr, so each caller's
    // temporary is freed once it is dropped.
    return std::unique_ptr<Money>(Money::fromRaw(FigureChecks::LargestMinorUnits, currency));
}

// "10,000,000,000,000.00"
QString largestText(const QString &currency)
{
    return largest(currency)->toStringWithDecimals();
}

// The refusal of an amount above the largest one of its currency, the
// amount as given.
QString tooLargeText(const QString &field, const QString &currency, const QString &given)
{
    return FigureChecks::tr("%1 must be an amount of at most %2, not %3.").arg(field, largestText(currency), given);
}

} // namespace

double FigureChecks::largestAmount(const QString &currency)
{
    return largest(currency)->getAmount();
}

bool FigureChecks::isPercentage(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 100.0;
}

bool FigureChecks::isAmount(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= largestAmount();
}

bool FigureChecks::isAmount(const Money *amount)
{
    // Checked on minor units rather than on a double, so no rounding enters the bounds.
    const qint64 raw = Money::rawOf(amount);
    return raw >= 0 && raw <= LargestMinorUnits;
}

bool FigureChecks::isDiscount(qint64 discount, qint64 discounted)
{
    // A negative discounted amount counts as 0, so only a discount of 0 passes against it:
    // discount 0 with discounted -500 passes, discount 1 fails.
    return discount >= 0 && discount <= qMax<qint64>(discounted, 0);
}

bool FigureChecks::isQuantity(double value)
{
    // 2.5 fails the trunc test and 0 fails the lower bound, while 3.0 passes. NaN and infinities
    // fail before any comparison.
    return std::isfinite(value) && value == std::trunc(value) && value >= 1.0 && value <= double(MaximumQuantity);
}

bool FigureChecks::isInMinorUnits(double value, const QString &currency)
{
    // Exact: the stored amount read back as a number is the number given
    // only when rounding it to the minor unit changed nothing.
    return std::isfinite(value) && Money(nullptr, value, currency).getAmount() == value;
}

QString FigureChecks::percentageError(const QString &field, double value)
{
    if (isPercentage(value))
        return QString();
    return tr("%1 must be a number from 0 to 100, not %2.").arg(field, QString::number(value));
}

QString FigureChecks::amountError(const QString &field, double value)
{
    // The value is shown with two fixed decimals, so 1e20 appears as "100000000000000000000.00".
    return amountError(field, value, QString::number(value, 'f', 2));
}

QString FigureChecks::amountError(const QString &field, double value, const QString &given)
{
    if (isAmount(value))
        return QString();
    // Reached only after isAmount failed, so a finite positive value can only be too large.
    // Negatives, NaN and infinities get the "0 or more" message.
    if (std::isfinite(value) && value > 0.0)
        return tooLargeText(field, QString(), given);
    return tr("%1 must be an amount of 0 or more, not %2.").arg(field, given);
}

QString FigureChecks::amountError(const QString &field, const Money *amount)
{
    // Currency is checked before size, so an amount in another currency is reported for its
    // currency even when it is also too large.
    if (const QString error = currencyError(field, amount); !error.isEmpty())
        return error;
    if (isAmount(amount))
        return QString();
    // Once isAmount has failed, a positive raw amount is above LargestMinorUnits and any other is
    // negative.
    if (amount->getRawAmount() > 0)
        return tooLargeText(field, amount->getCurrency(), amount->toStringWithDecimals());
    return tr("%1 must be an amount of 0 or more, not %2.").arg(field, amount->toStringWithDecimals());
}

QString FigureChecks::discountError(const QString &field, const Money *discount, const Money *discounted)
{
    if (const QString error = currencyError(field, discount); !error.isEmpty())
        return error;
    const qint64 raw = Money::rawOf(discount);
    if (isDiscount(raw, Money::rawOf(discounted)))
        return QString();
    if (raw < 0)
        return tr("%1 must be an amount of 0 or more, not %2.").arg(field, discount->toStringWithDecimals());
    const QString of = discounted ? discounted->toStringWithDecimals() : QStringLiteral("0");
    return tr("%1 (%2) cannot be more than the %3 it is taken off.").arg(field, discount->toStringWithDecimals(), of);
}

QString FigureChecks::quantityError(const QString &field, double value)
{
    if (isQuantity(value))
        return QString();
    // A whole value is shown without decimals and any other with three: 0 becomes "0" and 2.5
    // becomes "2.500".
    return tr("%1 must be a whole number from 1 to %2, not %3.")
        .arg(field, QLocale().toString(MaximumQuantity),
             QString::number(value, 'f', std::isfinite(value) && value == std::trunc(value) ? 0 : 3));
}

QString FigureChecks::stepError(const QString &field, double value, const QString &given, const QString &currency)
{
    if (isInMinorUnits(value, currency))
        return QString();
    // One minor unit of the currency, which is the smallest step an amount may move by.
    const std::unique_ptr<Money> unit(Money::fromRaw(1, currency));
    return tr("%1 must be an amount in steps of %2, not %3.").arg(field, unit->toStringWithDecimals(), given);
}

QString FigureChecks::notAmountError(const QString &field, const QString &given, const QString &example)
{
    return tr("%1 must be an amount such as %2; \"%3\" is no amount.").arg(field, example, given);
}

QString FigureChecks::notNumberError(const QString &field, const QString &given)
{
    return tr("%1 must be a number; \"%2\" is no number.").arg(field, given);
}

QString FigureChecks::currencyError(const QString &field, const Money *amount)
{
    if (!amount)
        return QString();
    QString currency;
    QString error;
    // A failed read of the stored currency is returned as the field's error, so callers treat it
    // like any other refusal.
    if (!RestaurantCurrency::read(&currency, &error))
        return error;
    // A restaurant that has stored no locale yet has no currency to keep.
    if (currency.isEmpty() || amount->getCurrency() == currency)
        return QString();
    return tr("%1 is in %2, but this restaurant counts money in %3.").arg(field, amount->getCurrency(), currency);
}

QStringList FigureChecks::lineErrors(const QString &item, double qty, const Money *price, const Money *discount)
{
    QStringList errors;
    // Records a non-empty message and reports whether one was recorded.
    const auto refuse = [&errors](const QString &error) {
        if (!error.isEmpty())
            errors.append(error);
        return !error.isEmpty();
    };
    const QString discountField = tr("The discount of %1").arg(item);
    // The quantity is checked before and apart from the price, so both messages can appear,
    // quantity first.
    const bool quantityWrong = refuse(quantityError(tr("The quantity of %1").arg(item), qty));
    // When quantity or price fails, their product means nothing, so the discount is checked only
    // as an amount on its own.
    if (refuse(amountError(tr("The price of %1").arg(item), price)) || quantityWrong) {
        refuse(amountError(discountField, discount));
        return errors;
    }
    // Price x quantity, where money holds it; beyond, shown as its currency
    // shows amounts, from the exact product.
    const QString currency = price ? price->getCurrency() : QString();
    // qty has passed isQuantity, so it is whole and the cast drops nothing. The product is formed
    // as WideAmount::Units and compared before narrowing. For example, a price of
    // 1,000,000,000,000 minor units times 2000 gives 2,000,000,000,000,000, which is above the
    // limit.
    const WideAmount::Units product = WideAmount::Units(Money::rawOf(price)) * qint64(qty);
    if (product > LargestMinorUnits) {
        errors.append(tooLargeText(tr("The price of %1 x its quantity").arg(item), currency,
                                   WideAmount::text(product, currency)));
        return errors;
    }
    // The product is at most LargestMinorUnits here, so narrowing it to qint64 keeps it exact.
    const std::unique_ptr<Money> gross(Money::fromRaw(qint64(product), currency));
    refuse(discountError(discountField, discount, gross.get()));
    return errors;
}

QString FigureChecks::sumError(const QString &field, const Money *given, qint64 expected, const QString &rule)
{
    // The expected minor units are of the restaurant's currency.
    if (const QString error = currencyError(field, given); !error.isEmpty())
        return error;
    // Agreement must be exact in minor units; a difference of a single minor unit already fails.
    if (Money::rawOf(given) == expected)
        return QString();
    const QString currency = given ? given->getCurrency() : QString();
    const std::unique_ptr<Money> comesTo(Money::fromRaw(expected, currency));
    const QString stated = given ? given->toStringWithDecimals() : QStringLiteral("0");
    return tr("%1 (%2) must be %3, %4.").arg(field, stated, comesTo->toStringWithDecimals(), rule);
}

QString FigureChecks::linesSumError(const QString &field, const Money *given, qint64 linesSum)
{
    return sumError(field, given, linesSum, tr("the sum of its lines"));
}
