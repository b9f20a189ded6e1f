/*
 * Exact decimal money arithmetic on digit strings. fromStored parses a numeric's text, scales it
 * to hundredths and rounds; += and - combine signed magnitudes by column addition and subtraction;
 * text formats the result. The helpers take unsigned digit strings, most significant first. The
 * class keeps its magnitude free of leading zeros and never lets zero be negative, which
 * compareMagnitudes and the sign handling rely on.
 */
#include "reportamount.h"

#include <QRegularExpression>
#include <QVariant>

#include <algorithm>

namespace {

QString withoutLeadingZeros(const QString &digits)
{
    int first = 0;
    // Stops before the last character so an all-zero string keeps one '0': "0070" gives "70",
    // "000" gives "0".
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(first);
}

int digitAt(const QString &digits, int fromRight)
{
    const int at = digits.size() - 1 - fromRight;
    // Positions past the left end read as 0, so numbers of different lengths line up from the
    // right.
    return at < 0 ? 0 : digits.at(at).digitValue();
}

int compareMagnitudes(const QString &a, const QString &b)
{
    // Holds only for strings without leading zeros: the longer one is then larger, and equal
    // lengths compare as text because '0' to '9' sort in order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString addMagnitudes(const QString &a, const QString &b)
{
    QString sum;
    int carry = 0;
    // Keeps going while a carry remains: 95 + 7 gives 2 carry 1, then 0 carry 1, then 1, so "102".
    for (int i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int digit = digitAt(a, i) + digitAt(b, i) + carry;
        sum.prepend(QLatin1Char(char('0' + digit % 10)));
        carry = digit / 10;
    }
    return withoutLeadingZeros(sum);
}

// a - b for a >= b.
QString subtractMagnitudes(const QString &a, const QString &b)
{
    QString difference;
    int borrow = 0;
    for (int i = 0; i < a.size(); ++i) {
        int digit = digitAt(a, i) - digitAt(b, i) - borrow;
        // A negative digit borrows ten from the next column: 102 - 7 gives 5 borrow 1, then 9
        // borrow 1, then 0, so "095" and then "95".
        borrow = digit < 0 ? 1 : 0;
        difference.prepend(QLatin1Char(char('0' + digit + 10 * borrow)));
    }
    return withoutLeadingZeros(difference);
}

}

bool ReportAmount::fromStored(const QVariant &value, ReportAmount *amount)
{
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]{1,6}))?$"));
    const QRegularExpressionMatch match = number.match(value.toString().trimmed());
    // Rejects a lone sign, dot or exponent with no digits on either side of the point.
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return false;
    // digits x 10^exponent is the value; the hundredths are digits x
    // 10^(exponent + 2).
    const QString digits = match.captured(2) + match.captured(3);
    // For "12.345": digits 12345, exponent 0, three decimals, so shift is -1; for "1.5e3": digits
    // 15, shift 3 - 1 + 2 = 4, giving 150000 hundredths.
    const int shift = match.captured(4).toInt() - match.captured(3).size() + 2;
    const bool negative = match.captured(1) == QLatin1String("-");
    QString hundredths;
    if (shift >= 0) {
        hundredths = digits + QString(shift, QLatin1Char('0'));
    } else {
        // cut cannot exceed the digits present, and the dropped part is padded on the left to the
        // full shift: "5e-5" has shift -3, keeps no digits and drops "005", below half "500", so
        // it becomes zero.
        const int cut = std::min<int>(-shift, digits.size());
        hundredths = digits.left(digits.size() - cut);
        const QString dropped = digits.right(cut).rightJustified(-shift, QLatin1Char('0'));
        // Halves go up (towards plus infinity), as the program's money rounds.
        const QString half = QLatin1Char('5') + QString(dropped.size() - 1, QLatin1Char('0'));
        const int against = compareMagnitudes(withoutLeadingZeros(dropped), withoutLeadingZeros(half));
        // For "12.345" the dropped 5 is exactly half: positive rounds to 12.35, negative stays at
        // -12.34, both towards plus infinity.
        if (against > 0 || (against == 0 && !negative))
            hundredths = addMagnitudes(withoutLeadingZeros(hundredths), QStringLiteral("1"));
    }
    amount->m_hundredths = withoutLeadingZeros(hundredths);
    // A value that rounds to zero, such as -0.004, is stored as plain zero, never negative.
    amount->m_negative = negative && amount->m_hundredths != QLatin1String("0");
    return true;
}

ReportAmount &ReportAmount::operator+=(const ReportAmount &other)
{
    // Equal signs add magnitudes; different signs subtract the smaller magnitude from the larger
    // and keep the sign of the larger.
    if (m_negative == other.m_negative) {
        m_hundredths = addMagnitudes(m_hundredths, other.m_hundredths);
    } else if (compareMagnitudes(m_hundredths, other.m_hundredths) >= 0) {
        m_hundredths = subtractMagnitudes(m_hundredths, other.m_hundredths);
    } else {
        m_hundredths = subtractMagnitudes(other.m_hundredths, m_hundredths);
        m_negative = other.m_negative;
    }
    if (m_hundredths == QLatin1String("0"))
        m_negative = false;
    return *this;
}

ReportAmount ReportAmount::operator-(const ReportAmount &other) const
{
    ReportAmount negated = other;
    // Negating zero leaves it non-negative, so the no-negative-zero rule still holds before the
    // addition.
    negated.m_negative = !other.m_negative && other.m_hundredths != QLatin1String("0");
    ReportAmount difference = *this;
    difference += negated;
    return difference;
}

QString ReportAmount::text() const
{
    // Padded to at least three digits so there is always a whole part: 7 hundredths gives "007",
    // printed "0.07".
    const QString digits = m_hundredths.rightJustified(3, QLatin1Char('0'));
    const QString whole = digits.left(digits.size() - 2);
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that starts a group of three counted from the right:
        // "1234" gives "1,234".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += whole.at(i);
    }
    return (m_negative ? QStringLiteral("-") : QString()) + grouped + QLatin1Char('.') + digits.right(2);
}
