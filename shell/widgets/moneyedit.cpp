#include "moneyedit.h"

#include "documenttotals.h"
#include "figurechecks.h"
#include "money.h"

#include <QKeyEvent>
#include <QStyle>

#include <cmath>
#include <memory>

MoneyEdit::MoneyEdit(QWidget *parent)
    : AppNumberEdit(parent)
    , m_currencySymbol(numberLocale().currencySymbol(QLocale::CurrencySymbol))
{
    m_money = new Money(this, 0.0, m_currencySymbol);
    followCurrency();
}

void MoneyEdit::followCurrency()
{
    // Beyond the largest amount some amounts would not be stored as typed.
    const double largest = FigureChecks::largestAmount(m_currencySymbol);
    setRange(-largest, largest);
}

QString MoneyEdit::formattedText()
{
    // To the minor unit, as the lists show the amount.
    return numberLocale().toString(m_value, 'f', Money::decimalsOf(m_currencySymbol));
}

bool MoneyEdit::takes(double number)
{
    // Rounded to the minor unit it would be stored as another amount.
    return AppNumberEdit::takes(number) && FigureChecks::isInMinorUnits(number, m_currencySymbol);
}

QString MoneyEdit::editingText(double number)
{
    // Every minor unit, so that an amount tabbed through reads back as it
    // was stored, up to the largest amount.
    return plainNumber(numberLocale(), number, Money::decimalsOf(m_currencySymbol));
}

void MoneyEdit::parse()
{
    AppNumberEdit::parse();
    // Earlier amounts stay children of the edit: a form may hold one of them.
    if (!m_ok) {
        // Text that is no amount holds none, never the amount before it.
        if (Money::rawOf(m_money) != 0)
            m_money = new Money(this, 0.0, m_currencySymbol);
        return;
    }
    m_money = new Money(this, m_value, m_currencySymbol);
    showValue(m_money->getAmount());
}

void MoneyEdit::setValue(double number)
{
    m_money = new Money(this, number, m_currencySymbol);
    AppNumberEdit::setValue(number);
}

void MoneyEdit::setMoney(Money *money)
{
    if (!money)
        money = new Money(this, 0.0, m_currencySymbol);
    m_money = money;
    m_currencySymbol = money->getCurrency();
    followCurrency();
    AppNumberEdit::setValue(money->getAmount());
}

void MoneyEdit::showText(const QString &text)
{
    setMoney(nullptr);
    m_rawText = QString(text).remove(numberLocale().groupSeparator());
    setText(text);
}

void MoneyEdit::setCurrency(const QString &currency)
{
    m_currencySymbol = currency;
    followCurrency();
}

Money *MoneyEdit::typedMoney(QObject *owner, bool *ok)
{
    const double typed = typedValue(ok);
    // Text that is no amount reads as none, never as the amount held.
    return new Money(owner, typed, m_currencySymbol);
}

qint64 MoneyEdit::typedMinorUnits()
{
    const std::unique_ptr<Money> typed(typedMoney(nullptr));
    return typed->getRawAmount();
}

QString MoneyEdit::showSumOf(const QList<Money *> &amounts)
{
    QString mixed;
    Money *sum = DocumentTotals::subtotalOf(amounts, m_currencySymbol, &mixed);
    // The sum shown before is the field's alone.
    Money *previous = m_money;
    if (sum)
        sum->setParent(this);
    setMoney(sum);
    if (previous && previous != m_money && previous->parent() == this)
        delete previous;
    if (!sum)
        clear();
    return mixed;
}

QString MoneyEdit::textError(const QString &field)
{
    double number = 0.0;
    if (given().isEmpty())
        return QString();
    if (!readNumber(&number))
        return FigureChecks::notAmountError(field, given(), example());
    if (std::fabs(number) > maximum())
        return FigureChecks::amountError(field, number, given());
    return FigureChecks::stepError(field, number, given(), m_currencySymbol);
}

QString MoneyEdit::example()
{
    const int decimals = Money::decimalsOf(m_currencySymbol);
    return numberLocale().toString(decimals > 0 ? 1234.56 : 1234567.0, 'f', decimals);
}

void MoneyEdit::fitLargeAmounts()
{
    const QString widest = numberLocale().toString(99999999999.99, 'f', 2);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QMargins margins = textMargins();
    setMinimumWidth(fontMetrics().horizontalAdvance(widest) + 2 * frame + margins.left() + margins.right() + 8);
}

void MoneyEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        parse();
        // Straight to the line edit: the base would parse a second time.
        QLineEdit::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    default:
        break;
    }
    AppNumberEdit::keyPressEvent(event);
}
