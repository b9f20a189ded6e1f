#include "purchaselinefields.h"

#include "appnumberedit.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "hyxdialog.h"
#include "money.h"
#include "moneyedit.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>
#include <memory>

namespace {

Money *lineMoney(const HYXEntity *line, const char *property)
{
    return qobject_cast<Money *>(line->property(property).value<QObject *>());
}

// What the field's text reads as it is typed (the field takes it over only
// when it parses), else what it holds; null when neither.
std::unique_ptr<Money> typedMoney(MoneyEdit *field)
{
    const Money *held = field->getMoney();
    bool ok = false;
    const double typed = field->typedValue(&ok);
    if (!ok)
        return std::unique_ptr<Money>(Money::copyOf(held, nullptr));
    return std::make_unique<Money>(nullptr, typed, held ? held->getCurrency() : QString());
}

} // namespace

PurchaseLineFields::PurchaseLineFields(const Widgets &widgets, const PurchaseLineRoles &roles, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
    , m_roles(roles)
{
    for (QLineEdit *figure : {static_cast<QLineEdit *>(widgets.unitPrice), static_cast<QLineEdit *>(widgets.quantity),
                              static_cast<QLineEdit *>(widgets.discount)})
        connect(figure, &QLineEdit::textChanged, this, &PurchaseLineFields::calculateAmount);
}

int PurchaseLineFields::quantity() const
{
    bool ok = false;
    const double typed = std::trunc(m_w.quantity->typedValue(&ok));
    if (!ok)
        return 0;
    if (typed >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (typed <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(typed);
}

void PurchaseLineFields::calculateAmount()
{
    // As typed: the amount shown is the one the line will store.
    const std::unique_ptr<Money> price = typedMoney(m_w.unitPrice);
    const std::unique_ptr<Money> discount = typedMoney(m_w.discount);
    if (!price)
        return;
    const std::unique_ptr<Money> gross(*price * double(quantity()));
    const qint64 raw = gross->getRawAmount() - Money::rawOf(discount.get());
    m_w.amount->setMoney(Money::fromRaw(raw, gross->getCurrency(), m_w.amount));
}

EntityItem *PurchaseLineFields::show(const HYXEntity *line)
{
    m_w.quantity->setValue(line->property(m_roles.quantity).toInt());
    if (const Money *discount = lineMoney(line, "Discount"))
        m_w.discount->setMoney(Money::copyOf(discount, m_w.discount));
    auto *item = qobject_cast<EntityItem *>(line->property("Item").value<QObject *>());
    if (item) {
        m_w.code->setText(item->getKode());
        m_w.name->setText(item->getNama());
        if (const Money *price = lineMoney(line, m_roles.unitPrice))
            m_w.unitPrice->setMoney(Money::copyOf(price, m_w.unitPrice));
        m_w.code->setEnabled(false);
        m_w.name->setEnabled(false);
    }
    // A stored amount is shown as it was stored.
    if (const Money *total = lineMoney(line, m_roles.total))
        m_w.amount->setMoney(Money::copyOf(total, m_w.amount));
    return item;
}

void PurchaseLineFields::validate(HYXDialog *form, const EntityItem *item, const Messages &messages) const
{
    if (!item || m_w.code->text().trimmed().isEmpty())
        form->addError(m_w.code, tr("Enter the item code"));
    bool priceRead = false;
    const double price = m_w.unitPrice->typedValue(&priceRead);
    if (!priceRead)
        form->addError(m_w.unitPrice, messages.priceMissing);
    else if (price < 0)
        form->addError(m_w.unitPrice, tr("The unit price cannot be below 0"));
    bool quantityRead = false;
    const double typedQuantity = std::trunc(m_w.quantity->typedValue(&quantityRead));
    if (!quantityRead)
        form->addError(m_w.quantity, messages.quantityMissing);
    else if (typedQuantity < 1)
        form->addError(m_w.quantity, tr("The quantity must be 1 or more"));
    else if (!FigureChecks::isQuantity(typedQuantity))
        form->addError(m_w.quantity,
                       tr("The quantity cannot be more than %1")
                           .arg(QLocale().toString(FigureChecks::MaximumQuantity)));
    // The discount is taken off the line's quantity times its price.
    bool discountRead = false;
    const double discount = m_w.discount->typedValue(&discountRead);
    if (!discountRead && !m_w.discount->text().trimmed().isEmpty())
        form->addError(m_w.discount, tr("Enter the discount as an amount"));
    else if (discountRead && discount < 0)
        form->addError(m_w.discount, tr("The discount cannot be below 0"));
    else if (discountRead && priceRead && price >= 0 && quantityRead && FigureChecks::isQuantity(typedQuantity)) {
        const std::unique_ptr<Money> unit = typedMoney(m_w.unitPrice);
        const std::unique_ptr<Money> gross(*unit * typedQuantity);
        const std::unique_ptr<Money> typed = typedMoney(m_w.discount);
        if (!FigureChecks::isDiscount(Money::rawOf(typed.get()), gross->getRawAmount()))
            form->addError(m_w.discount,
                           tr("The discount cannot be more than %1, the quantity times the unit price")
                               .arg(gross->toStringWithDecimals()));
    }
}

void PurchaseLineFields::writeTo(HYXEntity *line, EntityItem *item) const
{
    m_w.unitPrice->parse();
    m_w.discount->parse();
    const int qty = quantity();
    Money *price = Money::copyOf(m_w.unitPrice->getMoney(), line);
    if (!price)
        price = new Money(line, 0, QString());
    Money *discount = Money::copyOf(m_w.discount->getMoney(), line);
    if (!discount)
        discount = Money::fromRaw(0, price->getCurrency(), line);
    const std::unique_ptr<Money> gross(*price * double(qty));
    Money *total = Money::fromRaw(gross->getRawAmount() - discount->getRawAmount(), gross->getCurrency(), line);
    line->setProperty("Item", QVariant::fromValue(item));
    line->setProperty(m_roles.quantity, qty);
    if (m_roles.sameQuantity)
        line->setProperty(m_roles.sameQuantity, qty);
    line->setProperty("Discount", QVariant::fromValue(discount));
    line->setProperty(m_roles.unitPrice, QVariant::fromValue(price));
    line->setProperty(m_roles.total, QVariant::fromValue(total));
}
