#ifndef REPORTAMOUNT_H
#define REPORTAMOUNT_H

#include <QString>

class QVariant;

// An amount of money as a report prints it: the stored value rounded to the
// hundredth (halves up, as the program's money rounds), held as its decimal
// digits, so that rounding, sums and the printed text are exact however large
// the amount. Nothing passes through a floating-point number.
class ReportAmount
{
public:
    // Zero.
    ReportAmount() = default;

    // The stored value: a numeric's text as the database gives it ("-12.345",
    // digits with an optional fraction and exponent) or an integer. False for
    // anything else (NaN, infinity, text).
    static bool fromStored(const QVariant &value, ReportAmount *amount);

    ReportAmount &operator+=(const ReportAmount &other);
    ReportAmount operator-(const ReportAmount &other) const;

    // Grouped in thousands with two decimals: "1,234.56", "-0.07".
    QString text() const;

private:
    bool m_negative = false;
    // The hundredths, most significant digit first, without leading zeros.
    QString m_hundredths = QStringLiteral("0");
};

#endif
