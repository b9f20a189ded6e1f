/*
 * Turns a stored decimal amount into whole minor units of its currency, and turns units back into
 * locale text. Both directions work on an unsigned 128-bit magnitude, with the sign kept apart.
 * fromStored keeps Money::decimalsOf digits of the fraction and rounds away the rest. text splits
 * the magnitude by ten to the power of decimals.
 */
#include "wideamount.h"

#include "appcontext.h"
#include "money.h"

#include <QLocale>
#include <QRegularExpression>
#include <QVariant>

namespace WideAmount {

namespace {

using Magnitude = unsigned __int128;

constexpr Magnitude LargestMagnitude = ~Magnitude(0) >> 1;

// digits x 10 + digit, false beyond what Units holds.
bool appendDigit(Magnitude *value, int digit)
{
    // value*10+digit stays within the largest magnitude exactly when value ≤ (Largest−digit)/10.
    // It is tested before multiplying, so nothing wraps.
    if (*value > (LargestMagnitude - Magnitude(digit)) / 10)
        return false;
    *value = *value * 10 + Magnitude(digit);
    return true;
}

QString digitsOf(Magnitude value)
{
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(value % 10))));
        value /= 10;
    } while (value != 0);
    return digits;
}

} // namespace

bool fromStored(const QVariant &value, const QString &currency, Units *units)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = number.match(value.toString().trimmed());
    // A lone sign or "." has no digits and is refused; "5." and ".5" pass.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return false;
    const int decimals = Money::decimalsOf(currency);
    const QString fraction = match.captured(3);
    // With 2 decimals, "12.3456" keeps "34" and drops "56", and "7.5" keeps "50".
    const QString kept = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    const QString dropped = fraction.mid(decimals);
    Magnitude magnitude = 0;
    for (const QChar digit : match.captured(2) + kept) {
        if (!appendDigit(&magnitude, digit.digitValue()))
            return false;
    }
    const bool negative = match.captured(1) == QLatin1String("-");
    // Halves go up (towards plus infinity), as Money rounds.
    if (!dropped.isEmpty()) {
        const QChar first = dropped.at(0);
        // Beyond half means a first dropped digit above 5, or a 5 followed by any non-zero digit:
        // "12.3456" becomes 1235. An exact half goes up only for positive amounts: 0.125 gives 13,
        // and -0.125 gives -12.
        const bool beyondHalf = first > QLatin1Char('5')
            || (first == QLatin1Char('5') && dropped.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]"))));
        const bool half = first == QLatin1Char('5') && !beyondHalf;
        if (beyondHalf || (half && !negative)) {
            if (magnitude == LargestMagnitude)
                return false;
            ++magnitude;
        }
    }
    *units = negative ? -Units(magnitude) : Units(magnitude);
    return true;
}

QString text(Units units, const QString &currency, bool allDecimals)
{
    const QLocale locale = AppContext::instance()->configuredLocale();
    const int decimals = Money::decimalsOf(currency);
    const bool negative = units < 0;
    // Subtracting from zero in unsigned arithmetic gives the absolute value without negating a
    // signed number.
    const Magnitude magnitude = negative ? Magnitude(0) - Magnitude(units) : Magnitude(units);
    Magnitude scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The locale's own digit shapes and its groups of three.
    const ushort zero = locale.zeroDigit().unicode();
    // Each ASCII digit becomes the locale digit at the same offset from the locale's zero.
    const auto shaped = [zero](QString digits) {
        for (QChar &digit : digits)
            digit = QChar(ushort(zero + (digit.unicode() - '0')));
        return digits;
    };
    const QString whole = shaped(digitsOf(magnitude / scale));
    const Magnitude fraction = magnitude % scale;
    QString text;
    for (int i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right,
        // so 1234567 shows as 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += locale.groupSeparator();
        text += whole.at(i);
    }
    if (fraction != 0 || (allDecimals && decimals > 0)) {
        QString digits = digitsOf(fraction).rightJustified(decimals, QLatin1Char('0'));
        // Without allDecimals, trailing zeros go: 1.50 shows as 1.5, and a zero fraction shows no
        // decimal point.
        while (!allDecimals && digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += locale.decimalPoint() + shaped(digits);
    }
    if (negative)
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace WideAmount
