/*
 * Keeps one purchasing line's figures in a form's widgets and keeps its amount in step: any text
 * change to the price, quantity or discount recomputes it from the text as typed. show fills the
 * widgets from a stored line and returns its item. validate files refusals on the form under each
 * widget, and checks the discount against price x quantity only once both of those have passed.
 * writeTo stores the parsed figures into the line as Money objects the line parents, under the
 * property names the roles give. setNoneAllowed lets a quantity of 0 pass for a line of which
 * nothing came.
 */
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
#include <memory>

namespace {

// Null when the property is absent or holds no Money.
Money *lineMoney(const HYXEntity *line, const char *property)
{
    return qobject_cast<Money *>(line->property(property).value<QObject *>());
}

// What the field's text reads as it is typed (the field takes it over only
// when it parses).
std::unique_ptr<Money> typedMoney(MoneyEdit *field)
{
    // The Money is made with no QObject parent, so the unique_ptr is what frees it.
    return std::unique_ptr<Money>(field->typedMoney(nullptr));
}

// Price x quantity, when money holds it (either sign).
std::unique_ptr<Money> grossOf(const Money &price, double quantity)
{
    // The product is checked in double before any Money is built, so a gross beyond what an amount
    // holds comes back as null rather than overflowing.
    const double gross = price.getAmount() * quantity;
    if (!FigureChecks::isAmount(std::fabs(gross)))
        return nullptr;
    return std::unique_ptr<Money>(price * quantity);
}

} // namespace

PurchaseLineFields::PurchaseLineFields(const Widgets &widgets, const PurchaseLineRoles &roles, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
    , m_roles(roles)
{
    // Whichever of the three fields changes, the amount is recomputed.
    for (QLineEdit *figure : {static_cast<QLineEdit *>(widgets.unitPrice), static_cast<QLineEdit *>(widgets.quantity),
                              static_cast<QLineEdit *>(widgets.discount)})
        connect(figure, &QLineEdit::textChanged, this, &PurchaseLineFields::calculateAmount);
    // A line needs its price and quantity; an emptied discount is none.
    widgets.discount->setOptional(true);
}

int PurchaseLineFields::quantity() const
{
    bool ok = false;
    const double typed = m_w.quantity->typedValue(&ok);
    // Never cut to what an int holds: such a figure is refused.
    if (!ok || typed != std::trunc(typed) || std::fabs(typed) > double(FigureChecks::MaximumQuantity))
        return 0;
    // Only a whole number within the maximum in either sign gets here: 3 gives 3, -3 gives -3, and
    // 2.5 gave 0 above.
    return static_cast<int>(typed);
}

void PurchaseLineFields::calculateAmount()
{
    // As typed: the amount shown is the one the line will store.
    const std::unique_ptr<Money> price = typedMoney(m_w.unitPrice);
    const std::unique_ptr<Money> discount = typedMoney(m_w.discount);
    if (!price)
        return;
    bool ok = false;
    const double typed = m_w.quantity->typedValue(&ok);
    // A quantity that cannot be read counts as 0, so the amount shows minus the discount, for
    // example -5.00 for a discount of 5.00.
    const std::unique_ptr<Money> gross = grossOf(*price, ok ? typed : 0.0);
    const qint64 off = Money::rawOf(discount.get());
    // Beyond what money holds there is no amount to show.
    if (!gross || !FigureChecks::isAmount(std::fabs(discount ? discount->getAmount() : 0.0))) {
        // The amount is cleared rather than left showing a figure that no longer matches the
        // fields.
        m_w.amount->clear();
        return;
    }
    // For example, 12.50 x 4 = 50.00 less a discount of 5.00 shows 45.00, in the price's currency.
    m_w.amount->setMoney(Money::fromRaw(gross->getRawAmount() - off, gross->getCurrency(), m_w.amount));
}

EntityItem *PurchaseLineFields::show(const HYXEntity *line)
{
    // The quantity and discount are shown whatever the line holds. The price, code and name are
    // shown only when the line has an item.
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
    // Text that is no amount, or beyond the largest, is refused naming the
    // field; an emptied price gets the form's own refusal.
    QString priceError = m_w.unitPrice->textError(tr("The unit price"));
    // A text error wins. Otherwise a price that was read goes through amountError, and an emptied
    // one gets the form's priceMissing message.
    if (priceError.isEmpty())
        priceError = priceRead ? FigureChecks::amountError(tr("The unit price"), price) : messages.priceMissing;
    if (!priceError.isEmpty())
        form->addError(m_w.unitPrice, priceError);

    const double qty = m_w.quantity->typedValue();
    const QString quantityError = quantityRefusal(messages);
    // none marks a quantity of 0 that is allowed. Such a line has no gross to bound the discount.
    const bool none = quantityError.isEmpty() && m_noneAllowed && qty == 0.0;
    if (!quantityError.isEmpty())
        form->addError(m_w.quantity, quantityError);

    // When the discount is no number of 0 or more, the remaining discount checks are skipped.
    if (!form->checkNumber(m_w.discount, tr("The discount"), tr("The discount must be an amount of 0 or more")))
        return;
    const std::unique_ptr<Money> discount = typedMoney(m_w.discount);
    // Where what it is taken off is not known (or is no line that is
    // stored), only its sign.
    if (!priceError.isEmpty() || !quantityError.isEmpty() || none) {
        if (const QString error = FigureChecks::amountError(tr("The discount"), discount.get()); !error.isEmpty())
            form->addError(m_w.discount, error);
        return;
    }
    const std::unique_ptr<Money> unitPrice = typedMoney(m_w.unitPrice);
    // The quantity has passed by now, but price x quantity can still exceed an amount, for example
    // a very large price times the largest quantity.
    const std::unique_ptr<Money> gross = grossOf(*unitPrice, qty);
    if (!gross) {
        form->addError(m_w.quantity,
                       tr("%1 at the unit price %2 comes to more than an amount can hold.")
                           .arg(QLocale().toString(qty, 'f', 0), unitPrice->toStringWithDecimals()));
        return;
    }
    // The discount is bounded by the whole line's gross, not by the unit price.
    if (const QString error = FigureChecks::discountError(tr("The discount"), discount.get(), gross.get());
        !error.isEmpty())
        form->addError(m_w.discount, error);
}

QString PurchaseLineFields::quantityRefusal(const Messages &messages) const
{
    // The order is text errors, then an emptied field, then the range. With none allowed, a
    // refused figure shows three decimals unless it is whole, so 2.5 appears as 2.500.
    if (const QString error = m_w.quantity->textError(tr("The quantity")); !error.isEmpty())
        return error;
    bool read = false;
    const double qty = m_w.quantity->typedValue(&read);
    if (!read)
        return messages.quantityMissing;
    if (!m_noneAllowed)
        return FigureChecks::quantityError(tr("The quantity"), qty);
    if (qty == 0.0 || FigureChecks::isQuantity(qty))
        return QString();
    return tr("The quantity received must be a whole number from 0 (none came) to %1, not %2.")
        .arg(QLocale().toString(FigureChecks::MaximumQuantity),
             QString::number(qty, 'f', qty == std::trunc(qty) ? 0 : 3));
}

void PurchaseLineFields::writeTo(HYXEntity *line, EntityItem *item) const
{
    m_w.unitPrice->parse();
    m_w.discount->parse();
    // This relies on validate having passed: a quantity that fails quantity() would be written as
    // 0.
    const int qty = quantity();
    Money *price = Money::copyOf(m_w.unitPrice->getMoney(), line);
    if (!price)
        price = new Money(line, 0, QString());
    Money *discount = Money::copyOf(m_w.discount->getMoney(), line);
    if (!discount)
        discount = Money::fromRaw(0, price->getCurrency(), line);
    // Same rule as calculateAmount, but worked from the parsed Money rather than from the typed
    // text.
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
