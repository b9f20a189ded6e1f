#include "salepaymentfields.h"

#include "appnumberedit.h"
#include "hyxdialog.h"
#include "entitymember.h"
#include "invoice.h"
#include "money.h"
#include "moneyedit.h"

#include <QLabel>

#include <cmath>
#include <memory>

SalePaymentFields::SalePaymentFields(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
    , m_changeText(QStringLiteral("Change :"))
    , m_lessText(QStringLiteral("Less :"))
{
    m_parts[Discount] = {widgets.discPerc, widgets.discount};
    m_parts[Tax] = {widgets.taxPerc, widgets.tax};
    m_parts[Service] = {widgets.servicePerc, widgets.service};
}

void SalePaymentFields::setNetDueTexts(const QString &change, const QString &less)
{
    m_changeText = change;
    m_lessText = less;
}

QString SalePaymentFields::currency() const
{
    return m_currency;
}

qint64 SalePaymentFields::fieldRaw(MoneyEdit *field) const
{
    // The amount the text reads, without rewriting the text: the cashier
    // may be typing in the field (a regrouped text would break the typing).
    // A text that is no amount counts as the field's last amount.
    bool ok = false;
    const double typed = field->typedValue(&ok);
    const Money *money = field->getMoney();
    const QString target = currency();
    if (ok)
        return Money(nullptr, typed, target).getRawAmount();
    if (!money)
        return 0;
    // Minor units of one currency are not those of another: the sums are
    // made in the subtotal's.
    if (money->getCurrency() == target)
        return money->getRawAmount();
    return Money(nullptr, money->getAmount(), target).getRawAmount();
}

void SalePaymentFields::show(MoneyEdit *field, qint64 raw) const
{
    field->setMoney(Money::fromRaw(raw, currency(), field));
}

void SalePaymentFields::setSubtotal(const QList<Money *> &lineTotals)
{
    // In the lines' currency (the locale's when there is no line).
    Money *subtotal = Invoice::subtotalOf(lineTotals);
    subtotal->setParent(m_w.subTotal);
    m_currency = subtotal->getCurrency();
    m_w.subTotal->setMoney(subtotal);
    for (Part &part : m_parts)
        follow(part);
}

void SalePaymentFields::recalculate()
{
    // Reading the percentage fields normalises their text; their values take
    // no part in the sums.
    m_w.discPerc->value();
    m_w.taxPerc->value();
    m_w.servicePerc->value();

    const qint64 total =
        Invoice::grandTotalOf(fieldRaw(m_w.subTotal), fieldRaw(m_w.discount), fieldRaw(m_w.tax), fieldRaw(m_w.service));
    show(m_w.grandTotal, total);
    if (m_w.grandTotalLarge)
        show(m_w.grandTotalLarge, total);

    showOwed(Invoice::owedOf(total, fieldRaw(m_w.paid), fieldRaw(m_w.credit)));
}

void SalePaymentFields::showOwed(qint64 owed) const
{
    // The form shows what the customer paid beyond the total: what is owed
    // with the other sign.
    show(m_w.netDue, -owed);
    m_w.netDueLabel->setText(owed <= 0 ? m_changeText : m_lessText);
}

SalePaymentFields::Part *SalePaymentFields::partOf(const QObject *field)
{
    for (Part &part : m_parts) {
        if (part.percent == field || part.amount == field)
            return &part;
    }
    return nullptr;
}

void SalePaymentFields::follow(Part &part)
{
    // The subtotal's minor units, in its own currency.
    const std::unique_ptr<Money> subtotal(Money::fromRaw(fieldRaw(m_w.subTotal), currency()));
    if (part.givenAsPercentage) {
        Money *result = Invoice::percentageAmount(subtotal.get(), part.percent->value());
        result->setParent(part.amount);
        part.amount->setMoney(result);
        return;
    }
    const std::unique_ptr<Money> value(Money::fromRaw(fieldRaw(part.amount), currency()));
    part.percent->setValue(Invoice::percentOf(value->getAmount(), subtotal->getAmount()));
}

void SalePaymentFields::percentFinished(AppNumberEdit *percent)
{
    Part *part = partOf(percent);
    if (!part)
        return;
    part->givenAsPercentage = true;
    follow(*part);
    recalculate();
}

void SalePaymentFields::amountFinished(MoneyEdit *amount)
{
    Part *part = partOf(amount);
    if (!part)
        return;
    // The field has parsed its text before it reports the end of editing.
    part->givenAsPercentage = false;
    follow(*part);
    recalculate();
}

bool SalePaymentFields::memberDiscountValid(const EntityMember *member, const QDate &today)
{
    return member && member->getExpiredDate().isValid() && today <= member->getExpiredDate();
}

void SalePaymentFields::applyMemberDiscount(const EntityMember *member, const QDate &today)
{
    if (!memberDiscountValid(member, today))
        return;
    m_w.discPerc->setValue(member->getDiscountPercentage());
    percentFinished(m_w.discPerc);
}

void SalePaymentFields::fillFrom(const Invoice *invoice)
{
    m_currency = invoice->getSubtotal() ? invoice->getSubtotal()->getCurrency() : QString();
    m_w.subTotal->setMoney(Money::copyOf(invoice->getSubtotal(), m_w.subTotal));
    m_w.discPerc->setValue(invoice->getDiscountPerc());
    m_w.discount->setMoney(Money::copyOf(invoice->getDiscount(), m_w.discount));
    m_w.taxPerc->setValue(invoice->getTaxPerc());
    m_w.tax->setMoney(Money::copyOf(invoice->getTax(), m_w.tax));
    m_w.servicePerc->setValue(invoice->getServicePerc());
    m_w.service->setMoney(Money::copyOf(invoice->getService(), m_w.service));
    m_w.grandTotal->setMoney(Money::copyOf(invoice->getGrandTotal(), m_w.grandTotal));
    if (m_w.grandTotalLarge)
        m_w.grandTotalLarge->setMoney(Money::copyOf(invoice->getGrandTotal(), m_w.grandTotalLarge));
    m_w.paid->setMoney(Money::copyOf(invoice->getAmountPaid(), m_w.paid));
    m_w.credit->setMoney(Money::copyOf(invoice->getOtherPayment(), m_w.credit));
    showOwed(Money::rawOf(invoice->getNetDue()));
    m_parts[Discount].givenAsPercentage =
        Invoice::followsPercentage(invoice->getDiscount(), invoice->getDiscountPerc(), invoice->getSubtotal());
    m_parts[Tax].givenAsPercentage =
        Invoice::followsPercentage(invoice->getTax(), invoice->getTaxPerc(), invoice->getSubtotal());
    m_parts[Service].givenAsPercentage =
        Invoice::followsPercentage(invoice->getService(), invoice->getServicePerc(), invoice->getSubtotal());
}

Money *SalePaymentFields::amountFor(MoneyEdit *field, QObject *owner) const
{
    // Read from its text, which the field would otherwise round to the
    // locale's currency when it parses it.
    return Money::fromRaw(fieldRaw(field), currency(), owner);
}

void SalePaymentFields::writeTo(Invoice *invoice) const
{
    invoice->setSubtotal(amountFor(m_w.subTotal, invoice));
    invoice->setDiscountPerc(m_w.discPerc->value());
    invoice->setDiscount(amountFor(m_w.discount, invoice));
    invoice->setTaxPerc(m_w.taxPerc->value());
    invoice->setTax(amountFor(m_w.tax, invoice));
    invoice->setServicePerc(m_w.servicePerc->value());
    invoice->setService(amountFor(m_w.service, invoice));
    invoice->setGrandTotal(amountFor(m_w.grandTotal, invoice));
    invoice->setAmountPaid(amountFor(m_w.paid, invoice));
    invoice->setOtherPayment(amountFor(m_w.credit, invoice));
    invoice->calculateNetDue();
}

bool SalePaymentFields::readable(HYXNumberEdit *field)
{
    bool ok = false;
    field->typedValue(&ok);
    return ok || field->text().trimmed().isEmpty();
}

void SalePaymentFields::validate(HYXDialog *form) const
{
    static const char *const percentMessages[] = {QT_TR_NOOP("The discount percentage must be a number from 0 to 100"),
                                                  QT_TR_NOOP("The tax percentage must be a number from 0 to 100"),
                                                  QT_TR_NOOP("The service percentage must be a number from 0 to 100")};
    static const char *const amountMessages[] = {QT_TR_NOOP("The discount must be an amount of 0 or more"),
                                                 QT_TR_NOOP("The tax must be an amount of 0 or more"),
                                                 QT_TR_NOOP("The service must be an amount of 0 or more")};
    // One message a figure, on what the cashier gave.
    for (int i = Discount; i <= Service; ++i) {
        const Part &part = m_parts[i];
        const double percent = part.percent->value();
        const bool percentWrong = !readable(part.percent) || percent < 0.0 || percent > 100.0;
        const bool amountWrong = !readable(part.amount) || fieldRaw(part.amount) < 0;
        if (part.givenAsPercentage && percentWrong)
            form->addError(part.percent, tr(percentMessages[i]));
        else if (amountWrong)
            form->addError(part.amount, tr(amountMessages[i]));
        else if (i == Discount && fieldRaw(part.amount) > fieldRaw(m_w.subTotal))
            form->addError(part.amount, tr("The discount cannot be more than the subtotal"));
        else if (percentWrong)
            form->addError(part.percent, tr(percentMessages[i]));
    }
    if (!readable(m_w.paid) || fieldRaw(m_w.paid) < 0)
        form->addError(m_w.paid, tr("The amount paid must be an amount of 0 or more"));
    if (!readable(m_w.credit) || fieldRaw(m_w.credit) < 0)
        form->addError(m_w.credit, tr("The other applied credit must be an amount of 0 or more"));
}
