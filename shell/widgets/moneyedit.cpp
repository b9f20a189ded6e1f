#include "moneyedit.h"

#include "money.h"

#include <QKeyEvent>
#include <QStyle>

MoneyEdit::MoneyEdit(QWidget *parent)
    : AppNumberEdit(parent)
    , m_currencySymbol(numberLocale().currencySymbol(QLocale::CurrencySymbol))
{
    m_money = new Money(this, 0.0, m_currencySymbol);
}

QString MoneyEdit::formattedText()
{
    return numberLocale().toString(m_value, 'f', 2);
}

void MoneyEdit::parse()
{
    AppNumberEdit::parse();
    if (!m_ok)
        return;
    // Earlier amounts stay children of the edit: a form may hold one of them.
    auto *money = new Money(this, m_value, m_currencySymbol);
    setText(formattedText());
    setMoney(money);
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
    AppNumberEdit::setValue(money->getAmount());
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
