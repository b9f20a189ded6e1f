#ifndef SALEPAYMENTFIELDS_H
#define SALEPAYMENTFIELDS_H

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

class AppNumberEdit;
class HYXDialog;
class HYXNumberEdit;
class EntityMember;
class Invoice;
class Money;
class MoneyEdit;
class QLabel;

// The payment block that every sale form shows under its lines: the
// subtotal, discount, tax and service each as a percentage of the subtotal
// or as an amount, the invoice total, what the customer pays and the change
// or shortfall. The sums are made on whole minor units; only a percentage
// turned into an amount is rounded.
class SalePaymentFields : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        MoneyEdit *subTotal = nullptr;
        AppNumberEdit *discPerc = nullptr;
        MoneyEdit *discount = nullptr;
        AppNumberEdit *taxPerc = nullptr;
        MoneyEdit *tax = nullptr;
        AppNumberEdit *servicePerc = nullptr;
        MoneyEdit *service = nullptr;
        MoneyEdit *grandTotal = nullptr;
        // The large copy of the total at the top of a form; may be null.
        MoneyEdit *grandTotalLarge = nullptr;
        MoneyEdit *paid = nullptr;
        MoneyEdit *credit = nullptr;
        MoneyEdit *netDue = nullptr;
        QLabel *netDueLabel = nullptr;
    };

    SalePaymentFields(const Widgets &widgets, QObject *parent);

    // The form's own texts for the net due's label, translated in its
    // context; call again after a language change.
    void setNetDueTexts(const QString &change, const QString &less);

    // Shows the sum of the line totals as the subtotal (null totals are
    // skipped). Discount, tax and service each follow it as they were given:
    // one given as a percentage keeps the percentage and its amount follows,
    // one given as an amount keeps the amount and its percentage follows.
    void setSubtotal(const QList<Money *> &lineTotals);

    // Invoice total = subtotal - discount + tax + service; net = paid +
    // credit - total, labelled "Change" from zero up, "Less" below.
    void recalculate();

    // A percentage field finished editing: the figure is given as that
    // percentage; its amount follows, then the totals.
    void percentFinished(AppNumberEdit *percent);
    // An amount field finished editing: the figure is given as that amount;
    // its percentage follows, then the totals.
    void amountFinished(MoneyEdit *amount);

    // A member's discount holds while today is not after the membership's
    // expiry date; a member without one gets no discount.
    static bool memberDiscountValid(const EntityMember *member, const QDate &today);
    // Gives the discount as the member's percentage when it holds: its
    // amount and the totals follow at once.
    void applyMemberDiscount(const EntityMember *member, const QDate &today = QDate::currentDate());

    // A stored invoice's figures into the fields; the net due shows paid +
    // credit - total. A figure whose amount is its percentage's of the
    // stored subtotal counts as given as a percentage, any other as an
    // amount. No recalculation.
    void fillFrom(const Invoice *invoice);
    // The fields into the invoice: amounts as copies owned by the invoice,
    // the percentages, and the amount still owed (total - paid - credit).
    void writeTo(Invoice *invoice) const;

    // Files a message on every field whose figure makes no sense: a
    // percentage that is no number from 0 to 100, an amount that is no
    // number or below 0, a discount above the subtotal.
    void validate(HYXDialog *form) const;

private:
    enum PartIndex { Discount, Tax, Service };
    // Discount, tax and service: a percentage of the subtotal and its amount.
    struct Part
    {
        AppNumberEdit *percent = nullptr;
        MoneyEdit *amount = nullptr;
        // Which of the two the cashier gave; the other follows it.
        bool givenAsPercentage = true;
    };

    Part *partOf(const QObject *field);
    // The figure not given follows the one given, on the current subtotal.
    void follow(Part &part);
    // Whether the field's text reads as a number; an empty text stands for
    // the field's last figure.
    static bool readable(HYXNumberEdit *field);
    // The currency the sums are made in: the subtotal's (empty: the
    // locale's).
    QString currency() const;
    // Whole minor units, in the subtotal's currency, of what a field's text
    // reads; 0 for an empty field.
    qint64 fieldRaw(MoneyEdit *field) const;
    // What a field holds once its text is read, in the subtotal's currency,
    // as a copy the owner owns.
    Money *amountFor(MoneyEdit *field, QObject *owner) const;
    void show(MoneyEdit *field, qint64 raw) const;
    // What is owed shown as the change (or what is less) and its label.
    void showOwed(qint64 owed) const;

    Widgets m_w;
    Part m_parts[3];
    // The currency of the subtotal last set or shown; the field itself
    // would take the locale's when it reads its text again.
    QString m_currency;
    QString m_changeText;
    QString m_lessText;
};

#endif
