#include "hyxnumberedit.h"

#include "figurechecks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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
    // Only the user's own typing, pasting or deleting makes the text theirs.
    connect(this, &QLineEdit::textEdited, this, [this]() { m_formValue = false; });
}

QString HYXNumberEdit::plainNumber(const QLocale &locale, double number, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(number * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    return locale.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

QString HYXNumberEdit::editingText(double number)
{
    return plainNumber(numberLocale(), number, qMax(0, SignificantDigits - wholeDigits(number)));
}

QString HYXNumberEdit::formattedText()
{
    // Grouped by the locale, as it is edited.
    return editingText(m_value);
}

bool HYXNumberEdit::readNumber(double *number)
{
    bool read = false;
    // The locale takes group separators only where it puts them itself, so
    // "1,5" is no number in English instead of becoming 15.
    *number = hasExponent(text()) ? 0.0 : numberLocale().toDouble(text(), &read);
    // "nan" and "inf" would silently become another value.
    return read && std::isfinite(*number);
}

bool HYXNumberEdit::takes(double number)
{
    // Numbers a double cannot hold exactly would become another value.
    return number >= m_minimum && number <= m_maximum;
}

double HYXNumberEdit::typedValue(bool *ok)
{
    double number = 0.0;
    const bool valid = given().isEmpty() ? m_optional : readNumber(&number) && takes(number);
    if (ok)
        *ok = valid;
    return valid ? number : 0.0;
}

bool HYXNumberEdit::isReadable()
{
    bool ok = false;
    typedValue(&ok);
    return ok;
}

QString HYXNumberEdit::textError(const QString &field)
{
    double number = 0.0;
    if (given().isEmpty() || readNumber(&number))
        return QString();
    return FigureChecks::notNumberError(field, given());
}

void HYXNumberEdit::parse()
{
    m_rawText = text();
    // Text that is no number holds no figure (0, and not valid) until it is
    // mended: the form refuses it by its name.
    m_value = typedValue(&m_ok);
    if (!m_ok)
        return;
    if (m_rawText.trimmed().isEmpty())
        m_rawText = editingText(m_value);
    m_rawText.remove(numberLocale().groupSeparator());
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

void HYXNumberEdit::showValue(double number)
{
    m_value = number;
    m_rawText = editingText(number);
    setText(formattedText());
}

void HYXNumberEdit::setValue(double number)
{
    showValue(number);
    m_formValue = true;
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

bool HYXNumberEdit::replacedByTyping()
{
    bool ok = false;
    const double number = typedValue(&ok);
    return m_formValue || (ok && number == 0.0);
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
    // Tab selects the text (the line edit does so itself); come in any
    // other way, the next click is the one that enters the box. Back from
    // the box's own menu the editing goes on.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_clickEnters = false;
        break;
    case Qt::PopupFocusReason:
        break;
    default:
        m_clickEnters = true;
        break;
    }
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

void HYXNumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click puts the cursor where it lands, so "50" typed before a 0 the
    // form showed would read 500: the click that enters the box selects
    // what the form put there, as Tab does. A further click puts the cursor
    // where it lands, to edit the number there; a drag selects a part.
    const bool entering = m_clickEnters;
    m_clickEnters = false;
    if (entering && !hasSelectedText() && replacedByTyping())
        selectAll();
}
