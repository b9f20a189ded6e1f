/*
 * Carries one item line between a picker form and its entity. setUpLookup builds the code lookup
 * and the type list. A choice in the lookup fills the name and price, and each change of the item
 * or the quantity recomputes the amount. setEntity loads a stored line through readLine and locks
 * its item; validate checks the item, the quantity and the note; getEntity makes the line when
 * there is none and writes the form's values into it through writeLine. The chosen item is held in
 * a QPointer, so an item deleted elsewhere reads as no choice.
 */
#include "dialogitemline.h"
#include "ui_dialogitemline.h"

#include "appmessagebox.h"
#include "businessjenisitem.h"
#include "datamapperorderline.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "hyxbusinesslogic.h"
#include "inventorytextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "servicetextbox.h"
#include "textfield.h"

#include <QTimer>

#include <cmath>
#include <limits>

DialogItemLine::DialogItemLine(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogItemLine)
{
    ui->setupUi(this);
}

DialogItemLine::~DialogItemLine()
{
    delete ui;
}

void DialogItemLine::setUpLookup(Items items, HYXBusinessLogic *itemBusiness, Options options)
{
    m_items = items;
    m_options = options;
    m_itemBusiness = itemBusiness;
    // Any value but StockItems, MenuItems included, gets the menu lookup.
    if (items == StockItems)
        m_lookup = new InventoryTextBox(ui->txtCode, itemBusiness);
    else
        m_lookup = new ServiceTextBox(ui->txtCode, itemBusiness);
    connect(m_lookup, &HYXTextBoxExtender::onItemSelected, this, &DialogItemLine::onItemSelected);
    // The amount takes no focus: after a choice the focus stays on the code.
    m_lookup->setNextFocusWidget(ui->txtAmount);
    setTexts();
    resize(392, items == StockItems ? 316 : 297);

    // The data -1 marks "All" and is handed to the lookup as a type id like any other entry.
    ui->ddlType->addItem(tr("All"), -1);
    BusinessJenisItem *types = PosBusinessRegistry::instance()->getItemType();
    const QList<EntityJenisItem *> found = types->findAll(QString());
    if (types->hasErrors() && options.testFlag(ShowTypeErrors))
        AppMessageBox::critical(this, tr("Error"), types->errorString());
    // Cleared whatever the option, so the next user of the same business object does not see this
    // reading's failure.
    types->clearErrors();
    for (EntityJenisItem *type : found) {
        ui->ddlType->addItem(type->getNama(), type->getId());
        // Each type is deleted once its name and id are copied into the list.
        delete type;
    }

    QLineEdit *code = ui->txtCode;
    // Deferred until the event loop runs, so the focus is set after the rest of the form's setup.
    QTimer::singleShot(0, code, [code]() { code->setFocus(); });
}

void DialogItemLine::setTexts()
{
    setWindowTitle(m_items == StockItems ? tr("Select Stock Item Form") : tr("Select Menu Form"));
    if (m_options.testFlag(CompactPriceLabel))
        ui->lblUnitPrice->setText(tr("Unit Price:"));
}

void DialogItemLine::retranslate()
{
    ui->retranslateUi(this);
    setTexts();
    // The check covers a retranslation that runs before setUpLookup has added the "All" entry.
    if (ui->ddlType->count() > 0)
        ui->ddlType->setItemText(0, tr("All"));
}

void DialogItemLine::applyTypeFilter(int jenisId)
{
    // The type filter lives on the two concrete lookups, so the lookup's class is tested; a lookup
    // of neither class ignores the filter.
    if (auto *menu = qobject_cast<ServiceTextBox *>(m_lookup))
        menu->setJenisId(jenisId);
    else if (auto *stock = qobject_cast<InventoryTextBox *>(m_lookup))
        stock->setJenisId(jenisId);
}

void DialogItemLine::on_ddlType_currentIndexChanged(int index)
{
    // Index -1 comes from a cleared list, and m_lookup is null until setUpLookup has run.
    if (index >= 0 && m_lookup)
        applyTypeFilter(ui->ddlType->itemData(index).toInt());
}

void DialogItemLine::onItemSelected()
{
    // m_item is replaced even when nothing is selected, which clears the choice; the name and
    // price then keep their last text.
    m_item = keepCopy<EntityItem>(m_lookup->getSelectedEntity(), m_itemBusiness);
    if (m_item) {
        ui->txtName->setText(m_item->getNama());
        ui->txtUnitPrice->setMoney(m_item->getHargaJualLokal());
    }
    updateAmount();
}

void DialogItemLine::on_txtQty_textChanged(const QString &)
{
    updateAmount();
}

int DialogItemLine::quantity()
{
    // Read without the edit's own parse, which formats the text anew and
    // would spoil a number while it is being typed ("2." becoming "2").
    const double typed = std::trunc(ui->txtQty->typedValue());
    // Clamped before the cast, since converting a double outside int's range is undefined; 3e9,
    // for example, gives 2147483647.
    if (typed >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (typed <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(typed);
}

void DialogItemLine::updateAmount()
{
    const Money *price = ui->txtUnitPrice->getMoney();
    // With no price yet, as before any item is chosen, the amount is left as it is.
    if (!price)
        return;
    // The product is a new object; parenting it to the amount field ties its life to that field.
    Money *amount = *price * quantity();
    amount->setParent(ui->txtAmount);
    ui->txtAmount->setMoney(amount);
}

void DialogItemLine::setEntity(HYXEntity *entity)
{
    // An entity of another kind is deleted here and null is passed on in its place.
    if (entity && !isLine(entity)) {
        delete entity;
        entity = nullptr;
    }
    if (!takeEntity(m_line, entity))
        return;
    const LineValues line = readLine(m_line);
    ui->txtQty->setValue(line.qty);
    if (line.total)
        ui->txtAmount->setMoney(line.total);
    // The line's own item becomes the choice, so getEntity writes the same item back.
    m_item = line.item;
    if (m_item) {
        ui->txtCode->setText(m_item->getKode());
        ui->txtName->setText(m_item->getNama());
        if (line.priceEach)
            ui->txtUnitPrice->setMoney(line.priceEach);
        // The item of a stored line cannot change.
        ui->txtCode->setEnabled(false);
        ui->txtName->setEnabled(false);
    }
    ui->txtNotes->setPlainText(line.description);
}

bool DialogItemLine::validate()
{
    // Both item problems are filed on the code field, and the checks after them still run, so one
    // pass reports every error.
    if (!m_item || ui->txtCode->text().isEmpty())
        reportItemProblem(tr("Enter the item code"));
    else if (!chosenItemStillStored())
        reportItemProblem(tr("Please enter a valid item code"));
    if (checkNumber(ui->txtQty, tr("The quantity"), tr("Enter the qty of the item"))) {
        // A line counts whole units, as many as its column holds: a part of
        // one, none or fewer are not sold.
        const double typed = ui->txtQty->value();
        const int largest = std::numeric_limits<int>::max();
        // For example, 2.5 fails as not whole, 0 as below 1, and 3e9 as above 2147483647.
        if (typed != std::trunc(typed) || typed < 1 || typed > largest)
            addError(ui->txtQty,
                     tr("The quantity must be a whole number from 1 to %1")
                         .arg(ui->txtQty->numberLocale().toString(largest)));
    }
    TextField::validate(this, ui->txtNotes, tr("The note"), DataMapperOrderLine::DescriptionLength);
    return !hasErrors();
}

void DialogItemLine::reportItemProblem(const QString &message)
{
    addError(ui->txtCode, message);
}

HYXEntity *DialogItemLine::getEntity()
{
    // A line is made only when none was set or made before; later calls rewrite the same line.
    if (!m_line)
        takeEntity(m_line, newLine());
    const int q = quantity();
    const Money *price = ui->txtUnitPrice->getMoney();
    // Without a price the total is a zero Money with an empty currency.
    Money *total = price ? *price * q : new Money(nullptr, 0.0, QString());
    total->setParent(m_line);
    // Only an item this form owns is moved; an item parented elsewhere, such as one read from the
    // line, stays where it is.
    if (m_item && m_item->parent() == this)
        m_item->setParent(m_line);
    LineValues values;
    values.item = m_item;
    values.qty = q;
    // The price written is the item's own selling price; the unit-price field counts only toward
    // the total.
    values.priceEach = m_item ? m_item->getHargaJualLokal() : nullptr;
    values.total = total;
    values.description = ui->txtNotes->toPlainText();
    writeLine(m_line, values);
    return m_line;
}
