#ifndef MONEYEDIT_H
#define MONEYEDIT_H

#include "appnumberedit.h"

#include <QString>

class Money;
class QKeyEvent;
class QWidget;

// The amount edit: two decimals, and a Money value in the currency of the
// configured locale.
class MoneyEdit : public AppNumberEdit
{
    Q_OBJECT

public:
    explicit MoneyEdit(QWidget *parent = nullptr);

    QString formattedText() override;
    void parse() override;
    using AppNumberEdit::setValue;
    // Keeps the money in step, so that reading it after a programmatic value
    // does not give the earlier amount.
    void setValue(double number) override;

    Money *getMoney() const { return m_money; }
    // Null stands for zero in the locale's currency.
    void setMoney(Money *money);

    // At least as wide as an amount of tens of billions needs, whatever
    // room the form's other boxes take.
    void fitLargeAmounts();

    bool displayFlag() const { return m_displayFlag; }
    void setDisplayFlag(bool on) { m_displayFlag = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Money *m_money = nullptr;
    QString m_currencySymbol;
    bool m_displayFlag = false;
};

#endif
