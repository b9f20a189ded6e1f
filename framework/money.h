#ifndef MONEY_H
#define MONEY_H

#include "hyxentityvalue.h"

#include <QLocale>
#include <QString>

#include <type_traits>

// An amount of money, kept as a whole number of minor units so that sums and
// comparisons are exact. "Rp" has no decimals; every other currency has two.
// An empty currency means the currency of the configured locale.
class Money : public HYXEntityValue
{
    Q_OBJECT
    Q_PROPERTY(double Amount READ getAmount)
    Q_PROPERTY(QString Currency READ getCurrency)

public:
    // Rounds to the currency's decimals, halves towards plus infinity.
    Money(QObject *parent, double amount, const QString &currency);
    // Whole major units, no rounding.
    Money(QObject *parent, int amount, const QString &currency);
    // Any other integer type is whole major units as well; without this a
    // qint64 or unsigned argument would be ambiguous between int and double.
    template<typename T, typename std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, int>, int> = 0>
    Money(QObject *parent, T amount, const QString &currency)
        : Money(parent, WholeUnits {static_cast<qint64>(amount)}, currency)
    {
    }

    static Money *fromRaw(qint64 rawAmount, const QString &currency, QObject *parent = nullptr);
    // The same amount and currency as a new value, the parent's child; null
    // for none.
    static Money *copyOf(const Money *money, QObject *parent);
    // The minor units of an amount; zero for none.
    static qint64 rawOf(const Money *money) { return money ? money->getRawAmount() : 0; }
    // "<currency> <amount>" with a C-locale number; null when the text has
    // another shape or the amount is not a number.
    static Money *fromString(const QString &text);

    double getAmount() const;
    qint64 getRawAmount() const { return m_rawAmount; }
    QString getCurrency() const { return m_currency; }
    int getDecimals() const;
    // The decimals of the currency (empty: the configured locale's).
    static int decimalsOf(const QString &currency);

    // Compares raw amounts only; currencies are ignored. A null other counts
    // as zero.
    int compare(Money *other) const;
    bool operator>(Money *other) const;
    bool operator>=(Money *other) const;

    // The sum and difference belong to the right-hand value and keep this
    // value's currency. Null when the other is null, or when its currency
    // has other decimals: minor units of two scales do not add (see
    // addable).
    Money *operator+(Money *other) const;
    Money *operator-(Money *other) const;
    // Whether the minor units of the two add up: currencies of the same
    // decimals. None adds to anything.
    static bool addable(const Money *money, const Money *other);
    // What a sum reports when it meets amounts of two currencies that do
    // not add up.
    static QString notAddable(const QString &currency, const QString &other);
    // Parentless results, rounded once; division by zero gives null.
    Money *operator*(double factor) const;
    Money *operator/(double divisor) const;

    // Digits in the configured locale's format, without the currency. Qt's
    // default locale is the language shown and is left as it is.
    QString toString() const;
    QString toAbsString() const;
    // The same with every decimal of the currency, trailing zeros included
    // ("8.50", "17.00"; rupiah has none), as printed bills show amounts.
    QString toStringWithDecimals() const;
    QString toAbsStringWithDecimals() const;
    // The locale's currency text with this currency as symbol and its own
    // decimals ("Rp4,000", "$4.00"), as lists show amounts.
    QString toCurrencyString(const QLocale &locale) const;

private:
    struct WholeUnits
    {
        qint64 value;
    };
    struct RawUnits
    {
        qint64 value;
    };

    Money(QObject *parent, WholeUnits amount, const QString &currency);
    Money(QObject *parent, RawUnits amount, const QString &currency);

    void initCurrency(const QString &currency);
    qint64 scale() const;
    QString format(bool absolute, bool allDecimals = false) const;

    qint64 m_rawAmount = 0;
    QString m_currency;
    QLocale m_locale;
};

#endif
