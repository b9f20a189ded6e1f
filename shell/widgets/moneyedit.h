#ifndef MONEYEDIT_H
#define MONEYEDIT_H

#include "appnumberedit.h"

#include <QList>
#include <QString>

class Money;
class QKeyEvent;
class QObject;
class QWidget;

// The amount edit: amounts to the minor unit of their currency (no
// decimals for rupiah, two for dollars), up to the largest one money keeps
// exact (FigureChecks::largestAmount), and a Money value. What is typed is
// read in the field's currency: that of the amount it was last given (the
// document's), else that of the configured locale; an amount finer than its
// unit is not taken (never rounded to another).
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
    // The field takes the money's currency; null stands for zero in the
    // field's currency.
    void setMoney(Money *money);

    // Shows an amount no Money holds (a sum beyond 64 bits) as the text of
    // its digits, also when the field gains and loses the focus; the field
    // holds zero meanwhile. For fields that are only read.
    void showText(const QString &text);

    // The currency typed amounts are read in.
    QString currency() const { return m_currencySymbol; }
    // Typed amounts are read in this currency from now on (that of the
    // document the field belongs to); the amount held keeps its own.
    void setCurrency(const QString &currency);

    // What the text reads as it stands, in the field's currency, without
    // rewriting it; zero when it does not read. A new value of the owner;
    // *ok, when given, tells whether the text read.
    Money *typedMoney(QObject *owner, bool *ok = nullptr);
    // The same in minor units; 0 when the text does not read.
    qint64 typedMinorUnits();
    // Shows the sum of the amounts (none skipped) in their currency, zero in
    // the field's without any; the sum shown before, which is the field's
    // alone, is freed. Amounts of two currencies are not added up: the
    // field is then emptied (holding zero) and the message saying so
    // returned; empty otherwise.
    QString showSumOf(const QList<Money *> &amounts);

    // Text that is no amount, an amount beyond the largest or one finer
    // than the currency's unit, refused by the figure checks naming the
    // field; empty otherwise.
    QString textError(const QString &field) override;

    // At least as wide as an amount of tens of billions needs, whatever
    // room the form's other boxes take.
    void fitLargeAmounts();

    bool displayFlag() const { return m_displayFlag; }
    void setDisplayFlag(bool on) { m_displayFlag = on; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QString editingText(double number) override;
    bool takes(double number) override;

private:
    // The range of the field's currency.
    void followCurrency();
    // An amount of the field's currency as the field writes it.
    QString example();

    Money *m_money = nullptr;
    QString m_currencySymbol;
    bool m_displayFlag = false;
};

#endif
