#ifndef FIGURECHECKS_H
#define FIGURECHECKS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <limits>

class Money;

// The checks every figure of a document passes, wherever it comes from: a
// form, a business object called without one, or a legacy row the converter
// reads. A figure that fails is refused with a message naming its field;
// nothing is cut, clamped or stored as 0 in its place.
class FigureChecks
{
    Q_DECLARE_TR_FUNCTIONS(FigureChecks)

public:
    static constexpr int MaximumQuantity = std::numeric_limits<int>::max();
    // The largest amount in minor units of its currency: ten trillion
    // dollars, a thousand trillion rupiah. Up to it every amount stays exact
    // to the minor unit on each way it travels as a double (typed, read from
    // a legacy or a stored row, written, multiplied by a quantity); beyond
    // it some would be stored a cent off.
    static constexpr qint64 LargestMinorUnits = 1000000000000000;

    // The largest amount in major units of the currency (empty: the
    // configured locale's).
    static double largestAmount(const QString &currency = QString());

    // A finite number from 0 to 100.
    static bool isPercentage(double value);
    // A finite amount from 0 to the largest amount of the configured
    // locale's currency, which an amount given as a number takes.
    static bool isAmount(double value);
    // A stored amount from 0 to the largest amount; none counts as 0.
    static bool isAmount(const Money *amount);
    // A discount of 0 or more and at most what it is taken off, both in
    // minor units of one currency.
    static bool isDiscount(qint64 discount, qint64 discounted);
    // A whole number from 1 to MaximumQuantity.
    static bool isQuantity(double value);
    // An amount in whole minor units of its currency (empty: the configured
    // locale's), which is stored as it is, not rounded to another.
    static bool isInMinorUnits(double value, const QString &currency = QString());

    // The messages of a failed check, naming the field (as the user knows
    // it, "The discount of RICE"); empty when the figure passes. An amount
    // given as a Money is refused first when it is not of the restaurant's
    // currency (currencyError).
    static QString percentageError(const QString &field, double value);
    static QString amountError(const QString &field, double value);
    // The same, naming the value as it was given (a legacy row's text).
    static QString amountError(const QString &field, double value, const QString &given);
    static QString amountError(const QString &field, const Money *amount);
    // What is discounted is named by its amount.
    static QString discountError(const QString &field, const Money *discount, const Money *discounted);
    static QString quantityError(const QString &field, double value);
    // An amount finer than its currency's minor unit, named as it was given
    // ("1.234.567,89" of rupiah); empty when it is in whole minor units.
    static QString stepError(const QString &field, double value, const QString &given,
                             const QString &currency = QString());
    // Text that is no amount, or no number, where one was asked: quoted as
    // given, with an amount as it is written there (example).
    static QString notAmountError(const QString &field, const QString &given, const QString &example);
    static QString notNumberError(const QString &field, const QString &given);
    // An amount of another currency than the restaurant's (that of its
    // locale as stored: RestaurantCurrency), whoever gives it; none passes,
    // and any passes where no locale is stored.
    static QString currencyError(const QString &field, const Money *amount);

    // The messages of a document line named by its item (its code): its
    // quantity, its unit price, and its discount (none is none) at most
    // quantity x price, which is measured only when both pass. One message
    // a figure that fails; empty when the line passes.
    static QStringList lineErrors(const QString &item, double qty, const Money *price, const Money *discount);

    // The message of a figure that is not what it is made of (expected, in
    // minor units of the figure's currency), naming the figure, both
    // amounts and the rule it follows ("the subtotal less the discount");
    // empty when they agree.
    static QString sumError(const QString &field, const Money *given, qint64 expected, const QString &rule);
    // sumError for a total that is the sum of its document's lines.
    static QString linesSumError(const QString &field, const Money *given, qint64 linesSum);
};

#endif
