#include "hyxnumberedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace {
constexpr int SignificantDigits = 10;

// The locale would read "1e3" as a thousand; no one types an amount that way.
bool hasExponent(const QString &text)
{
    return text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
}

int wholeDigits(double number)
{
    const double magnitude = std::fabs(number);
    return magnitude < 1.0 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
}
} // namespace

HYXNumberEdit::HYXNumberEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
}

QString HYXNumberEdit::plainNumber(const QLocale &locale, double number)
{
    const int decimals = qMax(0, SignificantDigits - wholeDigits(number));
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(number * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    return locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString HYXNumberEdit::formattedText()
{
    return plainNumber(numberLocale(), m_value);
}

double HYXNumberEdit::typedValue(bool *ok)
{
    bool read = false;
    // The locale takes group separators only where it puts them itself, so
    // "1,5" is no number in English instead of becoming 15.
    const double number = hasExponent(text()) ? 0.0 : numberLocale().toDouble(text(), &read);
    // "nan", "inf" and numbers a double cannot hold exactly would silently
    // become another value.
    const bool valid = read && std::isfinite(number) && number >= m_minimum && number <= m_maximum;
    if (ok)
        *ok = valid;
    return valid ? number : 0.0;
}

void HYXNumberEdit::parse()
{
    m_rawText = text();
    const double number = typedValue(&m_ok);
    if (!m_ok)
        return;
    m_rawText.remove(numberLocale().groupSeparator());
    m_value = number;
    setText(formattedText());
}

bool HYXNumberEdit::isValid()
{
    parse();
    return m_ok;
}

QLocale HYXNumberEdit::numberLocale()
{
    return QLocale(QLocale::Indonesian, QLocale::Indonesia);
}

void HYXNumberEdit::setValue(double number)
{
    m_value = number;
    m_rawText = plainNumber(numberLocale(), number);
    setText(formattedText());
}

void HYXNumberEdit::setValue(int number)
{
    setValue(double(number));
}

void HYXNumberEdit::setRange(double minimum, double maximum)
{
    m_minimum = qMax(minimum, -LargestExactNumber);
    m_maximum = qMin(maximum, LargestExactNumber);
}

double HYXNumberEdit::value()
{
    parse();
    return m_value;
}

void HYXNumberEdit::keyPressEvent(QKeyEvent *event)
{
    // The key goes on afterwards, so a form's default button sees the parsed value.
    if (event->key() == Qt::Key_Return)
        parse();
    QLineEdit::keyPressEvent(event);
}

void HYXNumberEdit::focusInEvent(QFocusEvent *event)
{
    setText(m_rawText);
    setStyleSheet(QStringLiteral("border: 1px solid #005782;"));
    // The line edit's own handling shows the cursor and selects the number on Tab.
    QLineEdit::focusInEvent(event);
}

void HYXNumberEdit::focusOutEvent(QFocusEvent *event)
{
    parse();
    QLineEdit::focusOutEvent(event);
    setStyleSheet(QString());
}
