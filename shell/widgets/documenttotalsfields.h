#ifndef DOCUMENTTOTALSFIELDS_H
#define DOCUMENTTOTALSFIELDS_H

#include <QList>
#include <QObject>
#include <QString>

class AppNumberEdit;
class HYXDialog;
class HYXNumberEdit;
class Money;
class MoneyEdit;
class QEvent;
class QLabel;

// The totals block under the lines of a document form: the subtotal, the
// figures each given as a percentage of the subtotal or as an amount
// (discount, tax, ...), the total, what is paid and the change or
// shortfall. The sums are made on whole minor units; only a percentage
// turned into an amount is rounded.
class DocumentTotalsFields : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        MoneyEdit *subTotal = nullptr;
        MoneyEdit *grandTotal = nullptr;
        // The large copy of the total at the top of a form; may be null.
        MoneyEdit *grandTotalLarge = nullptr;
        // What is paid and the change: all four, or none where the
        // document is paid later.
        MoneyEdit *paid = nullptr;
        // Other payments and credits; may be null.
        MoneyEdit *credit = nullptr;
        MoneyEdit *netDue = nullptr;
        QLabel *netDueLabel = nullptr;
        // A deposit paid ahead on the total (an order's); may be null.
        MoneyEdit *deposit = nullptr;
    };

    // The form's own texts for the net due's label, translated in its
    // context; call again after a language change.
    void setNetDueTexts(const QString &change, const QString &less);

    // Shows the sum of the line totals as the subtotal (null totals are
    // skipped). Each figure follows it as it was given: one given as a
    // percentage keeps the percentage and its amount follows, one given as
    // an amount keeps the amount and its percentage follows.
    void setSubtotal(const QList<Money *> &lineTotals);

    // Total = subtotal less the deducted figures plus the others; net = paid
    // + credit - total (see owedOf), labelled "Change" from zero up, "Less"
    // below.
    void recalculate();

    // A percentage field finished editing: the figure is given as that
    // percentage; its amount follows, then the totals. A box left reading
    // the number it read when it took the focus (passed over, or the same
    // number typed again) changes nothing: a stored amount is not made anew
    // from the rounded percentage shown beside it, nor the other way round.
    void percentFinished(AppNumberEdit *percent);
    // An amount field finished editing: the figure is given as that amount;
    // its percentage follows, then the totals. Unchanged, as above, it
    // changes nothing.
    void amountFinished(MoneyEdit *amount);

    // Files a message on every field whose figure makes no sense: text that
    // is no number, a percentage outside 0 to 100, an amount below 0,
    // beyond the largest amount or finer than its currency's unit, a
    // deducted figure above the subtotal, a deposit above the total; or
    // only that the lines are of two currencies, which make no subtotal.
    // Every figure of the block is optional: an emptied box is 0.
    void validate(HYXDialog *form) const;

protected:
    DocumentTotalsFields(const Widgets &widgets, QObject *parent);

    // A percentage of the subtotal and its amount.
    struct Part
    {
        AppNumberEdit *percent = nullptr;
        MoneyEdit *amount = nullptr;
        // Taken off the total (a discount) rather than added to it.
        bool deducted = false;
        // Which of the two was given; the other follows it.
        bool givenAsPercentage = true;
        // What the form says of a wrong percentage or amount, and the
        // amount's name in a message of the figure checks ("The discount"):
        // source texts marked with QT_TR_NOOP in the subclass, translated in
        // its context.
        const char *percentMessage = nullptr;
        const char *amountMessage = nullptr;
        const char *amountName = nullptr;
    };
    // Adds the form's next figure, in the order of the total.
    void addPart(AppNumberEdit *percent, MoneyEdit *amount, bool deducted, const char *percentMessage,
                 const char *amountMessage, const char *amountName);
    QList<Part> &parts() { return m_parts; }
    const QList<Part> &parts() const { return m_parts; }
    const Widgets &widgets() const { return m_w; }

    // A part's message in the language of the moment.
    QString partMessage(const char *message) const;
    // The currency the sums are made in: the subtotal's (empty: the
    // locale's).
    QString currency() const { return m_currency; }
    void setCurrency(const QString &currency) { m_currency = currency; }
    // Whole minor units, in the subtotal's currency, of what a field's text
    // reads; 0 for an empty field and for text that is no amount.
    qint64 fieldRaw(MoneyEdit *field) const;
    // What a field holds once its text is read, in the subtotal's currency,
    // as a copy the owner owns.
    Money *amountFor(MoneyEdit *field, QObject *owner) const;
    void show(MoneyEdit *field, qint64 raw) const;
    // What is owed shown as the change (or what is less) and its label.
    void showOwed(qint64 owed) const;
    // What the document owes of its total with what is paid and the credit
    // (the other payments), as the change or what is less shows it: by
    // default the total less both; below 0 is change.
    virtual qint64 owedOf(qint64 total, qint64 paid, qint64 credit) const;

    // Notes what a figure's box reads when it takes the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Part *partOf(const QObject *field);
    // Whether a box finishing its editing reads the number it read when it
    // took the focus; false for text that is no number and for a box the
    // user did not enter (a figure the form gives).
    bool unchanged(HYXNumberEdit *box);
    // Files the refusal of an amount field's figure, if any, and tells
    // whether it did: the figure checks' message (naming the field) for
    // text that is no amount, an amount beyond the largest or finer than
    // the currency's unit; the form's message for an amount below 0. A form
    // without the field refuses nothing.
    bool refuseAmount(HYXDialog *form, MoneyEdit *field, const QString &name, const QString &message) const;
    // The figure not given follows the one given, on the current subtotal.
    void follow(Part &part);

    Widgets m_w;
    QList<Part> m_parts;
    // The figure's box that has the focus, while it reads a number, and
    // that number.
    const QObject *m_entered = nullptr;
    double m_enteredNumber = 0.0;
    // The currency of the subtotal last set or shown; the field itself
    // would take the locale's when it reads its text again.
    QString m_currency;
    // Why the lines last set make no subtotal; empty when they make one.
    QString m_mixedCurrencies;
    QString m_changeText;
    QString m_lessText;
};

#endif
