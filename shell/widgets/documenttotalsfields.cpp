#include "documenttotalsfields.h"

#include "appnumberedit.h"
#include "documenttotals.h"
#include "hyxdialog.h"
#include "money.h"
#include "moneyedit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>

#include <memory>

DocumentTotalsFields::DocumentTotalsFields(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
    , m_changeText(QStringLiteral("Change :"))
    , m_lessText(QStringLiteral("Less :"))
{
    // What is paid, other payments and a deposit are optional: an emptied
    // box is none.
    for (MoneyEdit *box : {widgets.paid, widgets.credit, widgets.deposit}) {
        if (box)
            box->setOptional(true);
    }
}

void DocumentTotalsFields::addPart(AppNumberEdit *percent, MoneyEdit *amount, bool deducted, const char *percentMessage,
                                   const char *amountMessage, const char *amountName)
{
    Part part;
    part.percent = percent;
    part.amount = amount;
    part.deducted = deducted;
    part.percentMessage = percentMessage;
    part.amountMessage = amountMessage;
    part.amountName = amountName;
    m_parts.append(part);
    // A figure emptied is none.
    percent->setOptional(true);
    amount->setOptional(true);
    percent->installEventFilter(this);
    amount->installEventFilter(this);
}

bool DocumentTotalsFields::eventFilter(QObject *watched, QEvent *event)
{
    // Read before the box shows its text for editing. The focus coming back
    // from the box's own menu goes on with the same editing.
    auto *box = qobject_cast<HYXNumberEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        bool ok = false;
        m_enteredNumber = box->typedValue(&ok);
        m_entered = ok ? box : nullptr;
    }
    return QObject::eventFilter(watched, event);
}

bool DocumentTotalsFields::unchanged(HYXNumberEdit *box)
{
    if (m_entered != box)
        return false;
    bool ok = false;
    const double number = box->typedValue(&ok);
    const bool same = ok && number == m_enteredNumber;
    // An editing ended while the box keeps the focus is followed by
    // another end (Tab after Return): that one compares with this one's
    // number. A box left is entered anew.
    m_enteredNumber = number;
    if (!ok || !box->hasFocus())
        m_entered = nullptr;
    return same;
}

QString DocumentTotalsFields::partMessage(const char *message) const
{
    return QCoreApplication::translate(metaObject()->className(), message);
}

void DocumentTotalsFields::validate(HYXDialog *form) const
{
    if (!m_mixedCurrencies.isEmpty()) {
        form->addError(m_w.subTotal, m_mixedCurrencies);
        return;
    }
    // One message a figure, on what the user gave.
    for (const Part &part : m_parts) {
        const double percent = part.percent->value();
        const bool percentWrong = !part.percent->isReadable() || percent < 0.0 || percent > 100.0;
        if (part.givenAsPercentage && percentWrong) {
            form->addError(part.percent, partMessage(part.percentMessage));
            continue;
        }
        if (refuseAmount(form, part.amount, partMessage(part.amountName), partMessage(part.amountMessage)))
            continue;
        if (part.deducted && fieldRaw(part.amount) > fieldRaw(m_w.subTotal))
            form->addError(part.amount, tr("The discount cannot be more than the subtotal"));
        else if (percentWrong)
            form->addError(part.percent, partMessage(part.percentMessage));
    }
    if (!refuseAmount(form, m_w.deposit, tr("The deposit"), tr("The deposit must be an amount of 0 or more"))
        && m_w.deposit && fieldRaw(m_w.deposit) > fieldRaw(m_w.grandTotal))
        form->addError(m_w.deposit, tr("The deposit cannot be more than the total"));
    refuseAmount(form, m_w.paid, tr("The amount paid"), tr("The amount paid must be an amount of 0 or more"));
    refuseAmount(form, m_w.credit, tr("The other applied credit"),
                 tr("The other applied credit must be an amount of 0 or more"));
}

bool DocumentTotalsFields::refuseAmount(HYXDialog *form, MoneyEdit *field, const QString &name,
                                        const QString &message) const
{
    if (!field)
        return false;
    // Text that is no amount, or an amount beyond the largest or finer than
    // the currency's unit, is refused by the figure checks naming the field,
    // as every other form refuses it.
    QString refusal = field->textError(name);
    if (refusal.isEmpty() && (!field->isReadable() || fieldRaw(field) < 0))
        refusal = message;
    if (!refusal.isEmpty())
        form->addError(field, refusal);
    return !refusal.isEmpty();
}

void DocumentTotalsFields::setNetDueTexts(const QString &change, const QString &less)
{
    m_changeText = change;
    m_lessText = less;
}

qint64 DocumentTotalsFields::fieldRaw(MoneyEdit *field) const
{
    // The amount the text reads, without rewriting the text: the user may be
    // typing in the field (a regrouped text would break the typing). An
    // emptied field is 0 (its figure is optional), and so is text that is
    // no amount (the check refuses it): the field's earlier amount never
    // stands in for it. A form without the field has none.
    if (!field)
        return 0;
    return Money(nullptr, field->typedValue(), currency()).getRawAmount();
}

void DocumentTotalsFields::show(MoneyEdit *field, qint64 raw) const
{
    field->setMoney(Money::fromRaw(raw, currency(), field));
}

void DocumentTotalsFields::setSubtotal(const QList<Money *> &lineTotals)
{
    // In the lines' currency (the locale's when there is no line). Lines of
    // two currencies make no subtotal: the form says so and saves nothing.
    m_mixedCurrencies.clear();
    Money *subtotal = DocumentTotals::subtotalOf(lineTotals, QString(), &m_mixedCurrencies);
    if (!subtotal) {
        m_w.subTotal->clear();
        return;
    }
    subtotal->setParent(m_w.subTotal);
    m_currency = subtotal->getCurrency();
    m_w.subTotal->setMoney(subtotal);
    for (Part &part : m_parts)
        follow(part);
}

void DocumentTotalsFields::recalculate()
{
    // Reading the percentage fields normalises their text; their values take
    // no part in the sums.
    qint64 total = fieldRaw(m_w.subTotal);
    for (const Part &part : qAsConst(m_parts)) {
        part.percent->value();
        total += part.deducted ? -fieldRaw(part.amount) : fieldRaw(part.amount);
    }
    show(m_w.grandTotal, total);
    if (m_w.grandTotalLarge)
        show(m_w.grandTotalLarge, total);
    // A document paid later (an order) shows no change.
    if (m_w.netDue)
        showOwed(owedOf(total, fieldRaw(m_w.paid), fieldRaw(m_w.credit)));
}

qint64 DocumentTotalsFields::owedOf(qint64 total, qint64 paid, qint64 credit) const
{
    return total - paid - credit;
}

void DocumentTotalsFields::showOwed(qint64 owed) const
{
    // The form shows what was paid beyond the total: what is owed with the
    // other sign.
    show(m_w.netDue, -owed);
    m_w.netDueLabel->setText(owed <= 0 ? m_changeText : m_lessText);
}

DocumentTotalsFields::Part *DocumentTotalsFields::partOf(const QObject *field)
{
    for (Part &part : m_parts) {
        if (part.percent == field || part.amount == field)
            return &part;
    }
    return nullptr;
}

void DocumentTotalsFields::follow(Part &part)
{
    // A box left with text that is no number keeps it, for the check to
    // refuse: Tab through its neighbour would otherwise write over it.
    if (!(part.givenAsPercentage ? static_cast<HYXNumberEdit *>(part.amount) : part.percent)->isReadable())
        return;
    // The subtotal's minor units, in its own currency.
    const std::unique_ptr<Money> subtotal(Money::fromRaw(fieldRaw(m_w.subTotal), currency()));
    if (part.givenAsPercentage) {
        Money *result = DocumentTotals::percentageAmount(subtotal.get(), part.percent->value());
        result->setParent(part.amount);
        part.amount->setMoney(result);
        return;
    }
    const std::unique_ptr<Money> value(Money::fromRaw(fieldRaw(part.amount), currency()));
    part.percent->setValue(DocumentTotals::percentOf(value->getAmount(), subtotal->getAmount()));
}

void DocumentTotalsFields::percentFinished(AppNumberEdit *percent)
{
    Part *part = partOf(percent);
    if (!part || unchanged(percent))
        return;
    part->givenAsPercentage = true;
    follow(*part);
    recalculate();
}

void DocumentTotalsFields::amountFinished(MoneyEdit *amount)
{
    Part *part = partOf(amount);
    if (!part || unchanged(amount))
        return;
    // The field has parsed its text before it reports the end of editing.
    part->givenAsPercentage = false;
    follow(*part);
    recalculate();
}

Money *DocumentTotalsFields::amountFor(MoneyEdit *field, QObject *owner) const
{
    // Read from its text, which the field would otherwise round to the
    // locale's currency when it parses it.
    return Money::fromRaw(fieldRaw(field), currency(), owner);
}
