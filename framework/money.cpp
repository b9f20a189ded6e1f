/*
 * Keeps an amount as a signed count of minor units: 100 per unit, or 1 for a currency compared as
 * "rp". Every constructor sets the currency before the amount, because the scale comes from the
 * currency's decimals. Sums and comparisons use the raw integers. Multiplying and dividing go
 * through a double and round once. Text is built from the integer.
 */
#include "money.h"

#include "appcontext.h"
#include "wideamount.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

QLocale configuredLocale()
{
    return AppContext::instance()->configuredLocale();
}

qint64 roundToMinorUnits(double amount, qint64 scale)
{
    // Adding 0.5 before flooring rounds halves upward: with scale 1, 2.5 becomes 3 and -2.5
    // becomes -2.
    const double scaled = std::floor(amount * double(scale) + 0.5);
    // Out of range has no defined meaning; clamping only keeps the conversion safe.
    if (!std::isfinite(scaled))
        return 0;
    // A double at or beyond 2^63 in size has no qint64 value, so it is pinned to the type's limits
    // instead of being cast.
    if (scaled >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (scaled <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(scaled);
}

} // namespace

Money::Money(QObject *parent, double amount, const QString &currency)
    : HYXEntityValue(parent)
{
    // This must come before the amount is set, since scale() reads the currency.
    initCurrency(currency);
    m_rawAmount = roundToMinorUnits(amount, scale());
}

Money::Money(QObject *parent, int amount, const QString &currency)
    : Money(parent, WholeUnits {amount}, currency)
{
}

Money::Money(QObject *parent, WholeUnits amount, const QString &currency)
    : HYXEntityValue(parent)
{
    initCurrency(currency);
    m_rawAmount = amount.value * scale();
}

Money::Money(QObject *parent, RawUnits amount, const QString &currency)
    : HYXEntityValue(parent)
{
    initCurrency(currency);
    m_rawAmount = amount.value;
}

void Money::initCurrency(const QString &currency)
{
    m_locale = configuredLocale();
    // An empty currency is replaced by the configured locale's symbol when the value is made, so a
    // later change of that locale leaves this value's scale as it was.
    m_currency = currency.isEmpty() ? m_locale.currencySymbol(QLocale::CurrencySymbol) : currency;
}

Money *Money::fromRaw(qint64 rawAmount, const QString &currency, QObject *parent)
{
    return new Money(parent, RawUnits {rawAmount}, currency);
}

Money *Money::copyOf(const Money *money, QObject *parent)
{
    return money ? fromRaw(money->m_rawAmount, money->m_currency, parent) : nullptr;
}

Money *Money::fromString(const QString &text)
{
    // The currency comes first: "$ 8.50" gives 850 minor units. A double space or a missing part
    // gives other than two parts, and so null. The result has no parent.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return nullptr;
    bool ok = false;
    const double amount = QLocale::c().toDouble(parts.at(1), &ok);
    if (!ok || !std::isfinite(amount))
        return nullptr;
    return new Money(nullptr, amount, parts.at(0));
}

int Money::getDecimals() const
{
    return decimalsOf(m_currency);
}

int Money::decimalsOf(const QString &currency)
{
    const QString symbol = currency.isEmpty() ? configuredLocale().currencySymbol(QLocale::CurrencySymbol) : currency;
    // Rupiah have no minor units; every other currency has cents.
    return symbol.compare(QLatin1String("rp"), Qt::CaseInsensitive) == 0 ? 0 : 2;
}

qint64 Money::scale() const
{
    return getDecimals() == 0 ? 1 : 100;
}

double Money::getAmount() const
{
    return double(m_rawAmount) / double(scale());
}

int Money::compare(Money *other) const
{
    // A null other counts as zero, so any negative amount compares below it.
    const qint64 otherRaw = other ? other->m_rawAmount : 0;
    if (m_rawAmount < otherRaw)
        return -1;
    return m_rawAmount > otherRaw ? 1 : 0;
}

bool Money::operator>(Money *other) const
{
    return compare(other) > 0;
}

bool Money::operator>=(Money *other) const
{
    return compare(other) >= 0;
}

Money *Money::operator+(Money *other) const
{
    if (!other || !addable(this, other))
        return nullptr;
    // Only the decimals are checked, so amounts in "$" and "€" add up. The result is parented to
    // other.
    return fromRaw(m_rawAmount + other->m_rawAmount, m_currency, other);
}

Money *Money::operator-(Money *other) const
{
    if (!other || !addable(this, other))
        return nullptr;
    return fromRaw(m_rawAmount - other->m_rawAmount, m_currency, other);
}

bool Money::addable(const Money *money, const Money *other)
{
    // A null on either side counts as addable, because the operators test for null before calling
    // this.
    return !money || !other || money->getDecimals() == other->getDecimals();
}

QString Money::notAddable(const QString &currency, const QString &other)
{
    return tr("Amounts in %1 and in %2 are not added up: they are of two currencies. A restaurant keeps "
              "one currency; its amounts are all in that of its locale.")
        .arg(currency, other);
}

Money *Money::operator*(double factor) const
{
    // Goes through the double amount and the rounding constructor: 8.50 times 3 is 25.5, stored as
    // 2550.
    return new Money(nullptr, getAmount() * factor, m_currency);
}

Money *Money::operator/(double divisor) const
{
    if (divisor == 0.0)
        return nullptr;
    return new Money(nullptr, getAmount() / divisor, m_currency);
}

QString Money::toString() const
{
    return format(false);
}

QString Money::toAbsString() const
{
    return format(true);
}

QString Money::toStringWithDecimals() const
{
    return format(false, true);
}

QString Money::toAbsStringWithDecimals() const
{
    return format(true, true);
}

QString Money::toCurrencyString(const QLocale &locale) const
{
    // Uses the locale passed in, not the configured one, together with this value's currency text
    // and decimals.
    return locale.toCurrencyString(getAmount(), m_currency, getDecimals());
}

QString Money::format(bool absolute, bool allDecimals) const
{
    // Built from the integer so that no amount, however large, falls into
    // exponent notation or loses digits to double precision.
    const WideAmount::Units units = m_rawAmount;
    return WideAmount::text(absolute && units < 0 ? -units : units, m_currency, allDecimals);
}
