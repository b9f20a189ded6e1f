/*
 * Runs the line form of a purchasing document. Picking an item in the lookup fills in its name and
 * purchase price. Each change to the price, quantity or discount recomputes the amount as price x
 * quantity less the discount. setEntity shows a stored line and locks its code and name, validate
 * files the form's refusals, and getEntity writes the figures into the line as Money objects the
 * line parents, making the line with newLine when there is none. The property names for quantity,
 * price and total come from the roles, so one form serves each kind of document.
 */
#include "dialogpurchaseline.h"
#include "ui_dialogpurchaseline.h"

#include "entityitem.h"
#include "itemtextbox.h"
#include "money.h"

#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Gives the Money stored under the property, or null when the property is missing or holds no
// Money, since qobject_cast then gives null.
Money *moneyOf(const HYXEntity *line, const char *property)
{
    return qobject_cast<Money *>(line->property(property).value<QObject *>());
}

} // namespace

DialogPurchaseLine::DialogPurchaseLine(QWidget *parent, HYXBusinessLogic *itemBusiness, const PurchaseLineRoles &roles)
    : HYXDialog(parent)
    , ui(new Ui::DialogPurchaseLine)
    , m_roles(roles)
    , m_itemBusiness(itemBusiness)
{
    ui->setupUi(this);
    m_lookup = new ItemTextBox(ui->txtCode, itemBusiness);
    // An item picked in the lookup fills the form through onItemSelected.
    connect(m_lookup, &HYXTextBoxExtender::onItemSelected, this, &DialogPurchaseLine::onItemSelected);
    QLineEdit *code = ui->txtCode;
    // A zero timer defers the focus call until after the constructor has returned and the dialog
    // is on its way up.
    QTimer::singleShot(0, code, [code]() { code->setFocus(); });
}

DialogPurchaseLine::~DialogPurchaseLine()
{
    delete ui;
}

void DialogPurchaseLine::retranslate()
{
    ui->retranslateUi(this);
}

void DialogPurchaseLine::onItemSelected()
{
    // A copy of the form's own: the lookup frees its rows at its next search.
    EntityItem *picked = keepCopy<EntityItem>(m_lookup->getSelectedEntity(), m_itemBusiness);
    // Only an item this form owns is freed. An item taken from a stored line in setEntity is
    // parented elsewhere and is left alone.
    if (m_item && m_item->parent() == this)
        delete m_item;
    m_item = picked;
    if (m_item) {
        ui->txtName->setText(m_item->getNama());
        // A newly picked item starts at its purchase price with a discount of 0.
        ui->txtUnitPrice->setMoney(Money::copyOf(m_item->getHargaBeli(), ui->txtUnitPrice));
        ui->txtDiscount->setMoney(new Money(ui->txtDiscount, 0, QString()));
    }
    calculateAmount();
}

void DialogPurchaseLine::on_txtUnitPrice_textChanged(const QString &)
{
    calculateAmount();
}

void DialogPurchaseLine::on_txtQty_textChanged(const QString &)
{
    calculateAmount();
}

void DialogPurchaseLine::on_txtDiscount_textChanged(const QString &)
{
    calculateAmount();
}

int DialogPurchaseLine::quantity()
{
    bool ok = false;
    // Truncates toward zero, then clamps to what an int holds: 2.9 gives 2, -1.5 gives -1, 1e12
    // gives the int maximum, and text that is no number gives 0.
    const double typed = std::trunc(ui->txtQty->typedValue(&ok));
    if (!ok)
        return 0;
    if (typed >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (typed <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(typed);
}

void DialogPurchaseLine::calculateAmount()
{
    const Money *price = ui->txtUnitPrice->getMoney();
    const Money *discount = ui->txtDiscount->getMoney();
    // While the price is empty the amount keeps what it showed. For example, price 12.50, quantity
    // 4 and discount 5.00 give a gross of 50.00, and 45.00 after the discount, both worked in raw
    // minor units.
    if (!price)
        return;
    const std::unique_ptr<Money> gross(*price * double(quantity()));
    const qint64 raw = gross->getRawAmount() - Money::rawOf(discount);
    ui->txtAmount->setMoney(Money::fromRaw(raw, gross->getCurrency(), ui->txtAmount));
}

void DialogPurchaseLine::setEntity(HYXEntity *entity)
{
    m_line = entity;
    if (!entity)
        return;
    ui->txtQty->setValue(entity->property(m_roles.quantity).toInt());
    if (const Money *total = moneyOf(entity, m_roles.total))
        ui->txtAmount->setMoney(Money::copyOf(total, ui->txtAmount));
    if (const Money *discount = moneyOf(entity, "Discount"))
        ui->txtDiscount->setMoney(Money::copyOf(discount, ui->txtDiscount));
    // m_item now points at the stored line's own item. It is not parented to this form, so neither
    // onItemSelected nor getEntity deletes or moves it.
    m_item = qobject_cast<EntityItem *>(entity->property("Item").value<QObject *>());
    if (m_item) {
        ui->txtCode->setText(m_item->getKode());
        ui->txtName->setText(m_item->getNama());
        if (const Money *price = moneyOf(entity, m_roles.unitPrice))
            ui->txtUnitPrice->setMoney(Money::copyOf(price, ui->txtUnitPrice));
        // The code and name are locked only when the line has an item, so an item cannot be
        // swapped once it is set.
        ui->txtCode->setEnabled(false);
        ui->txtName->setEnabled(false);
    }
}

bool DialogPurchaseLine::validate()
{
    // Code text alone is not enough: text typed without a pick from the lookup leaves m_item null.
    if (!m_item || ui->txtCode->text().trimmed().isEmpty())
        addError(ui->txtCode, tr("Enter the item code"));
    bool priceRead = false;
    const double price = ui->txtUnitPrice->typedValue(&priceRead);
    if (!priceRead)
        addError(ui->txtUnitPrice, priceMissingMessage());
    else if (price < 0)
        addError(ui->txtUnitPrice, tr("The unit price cannot be below 0"));
    bool quantityRead = false;
    ui->txtQty->typedValue(&quantityRead);
    if (!quantityRead)
        addError(ui->txtQty, quantityMissingMessage());
    else if (quantity() < 1)
        addError(ui->txtQty, tr("The quantity must be 1 or more"));
    return !hasErrors();
}

HYXEntity *DialogPurchaseLine::getEntity()
{
    // A new line is parented to the form's parent, not to the form, so it outlives the dialog.
    if (!m_line)
        m_line = newLine(parent());
    HYXEntity *line = m_line;
    ui->txtUnitPrice->parse();
    ui->txtDiscount->parse();
    const int qty = quantity();
    Money *price = Money::copyOf(ui->txtUnitPrice->getMoney(), line);
    // An empty price is stored as 0, and an empty discount as 0 in the price's currency.
    if (!price)
        price = new Money(line, 0, QString());
    Money *discount = Money::copyOf(ui->txtDiscount->getMoney(), line);
    if (!discount)
        discount = Money::fromRaw(0, price->getCurrency(), line);
    // The total follows the same rule calculateAmount shows. gross is only a temporary here and is
    // deleted once the total is built.
    Money *gross = *price * double(qty);
    Money *total = Money::fromRaw(gross->getRawAmount() - discount->getRawAmount(), gross->getCurrency(), line);
    delete gross;
    // The line keeps the item the form chose.
    if (m_item && m_item->parent() == this)
        m_item->setParent(line);
    // The cast takes the raw pointer out of the QPointer for the QVariant. It is null when no item
    // was picked or the item has been deleted.
    line->setProperty("Item", QVariant::fromValue(static_cast<EntityItem *>(m_item)));
    line->setProperty(m_roles.quantity, qty);
    // sameQuantity is optional. When a document kind names it, the same quantity is written under
    // that second property as well.
    if (m_roles.sameQuantity)
        line->setProperty(m_roles.sameQuantity, qty);
    line->setProperty("Discount", QVariant::fromValue(discount));
    line->setProperty(m_roles.unitPrice, QVariant::fromValue(price));
    line->setProperty(m_roles.total, QVariant::fromValue(total));
    return line;
}
