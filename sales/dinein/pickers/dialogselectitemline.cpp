/*
 * Base dialog for one dine-in order line: the item, the quantity, the unit price, the amount and
 * notes. A subclass must call setUpLookup with its lookup; until then, type changes do nothing and
 * no item can be picked. Picking an item copies its name and price, and each change to the picked
 * item or the quantity recomputes the amount. setEntity shows a stored line and locks its item,
 * while getEntity writes the fields back into that line or into a new one.
 */
#include "dialogselectitemline.h"
#include "ui_dialogselectitemline.h"

#include "businessjenisitem.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "entitymakanditempatdetail.h"
#include "hyxbusinesslogic.h"
#include "itemtextbox.h"
#include "money.h"
#include "posbusinessregistry.h"

#include <QTimer>

#include <cmath>
#include <limits>

DialogSelectItemLine::DialogSelectItemLine(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogSelectItemLine)
{
    ui->setupUi(this);
}

DialogSelectItemLine::~DialogSelectItemLine()
{
    delete ui;
}

QLineEdit *DialogSelectItemLine::codeField() const
{
    return ui->txtCode;
}

void DialogSelectItemLine::setUpLookup(ItemTextBox *lookup, HYXBusinessLogic *itemBusiness)
{
    m_itemBusiness = itemBusiness;
    m_lookup = lookup;
    connect(m_lookup, &HYXTextBoxExtender::onItemSelected, this, &DialogSelectItemLine::onItemSelected);
    m_lookup->setNextFocusWidget(ui->txtAmount);

    // The "All" entry carries -1, which is passed to applyTypeFilter as the type id.
    ui->ddlType->addItem(allTypesText(), -1);
    BusinessJenisItem *types = PosBusinessRegistry::instance()->getItemType();
    // Each type is deleted once its name and id are in the list. Any read error is cleared rather
    // than shown.
    const QList<EntityJenisItem *> found = types->findAll(QString());
    for (EntityJenisItem *type : found) {
        ui->ddlType->addItem(type->getNama(), type->getId());
        delete type;
    }
    types->clearErrors();

    QLineEdit *code = ui->txtCode;
    // The focus is deferred to the event loop instead of being set during setup.
    QTimer::singleShot(0, code, [code]() { code->setFocus(); });
}

void DialogSelectItemLine::retranslate()
{
    ui->retranslateUi(this);
    // Item 0 is the "All" entry, which exists only after setUpLookup; the count check covers a
    // dialog that has none yet.
    if (ui->ddlType->count() > 0)
        ui->ddlType->setItemText(0, allTypesText());
}

void DialogSelectItemLine::on_ddlType_currentIndexChanged(int index)
{
    // m_lookup is set before the first addItem, so the first entry's index change already filters
    // by -1. An index of -1 from an emptied box is ignored.
    if (index >= 0 && m_lookup)
        applyTypeFilter(ui->ddlType->itemData(index).toInt());
}

void DialogSelectItemLine::onItemSelected()
{
    // The item is reset first, so a failed read, or a dialog without a business object, leaves no
    // item for validate to accept.
    m_item = nullptr;
    const EntityItem *picked = m_lookup->getSelectedEntity();
    // The lookup frees its rows at its next search: the form keeps a copy
    // of its own, read again by id.
    if (picked && m_itemBusiness) {
        // The copy is the dialog's child, so it is freed with the dialog unless getEntity hands it
        // to the line.
        m_item = qobject_cast<EntityItem *>(m_itemBusiness->find(picked->getId()));
        m_itemBusiness->clearErrors();
        if (m_item)
            m_item->setParent(this);
    }
    if (m_item) {
        ui->txtName->setText(m_item->getNama());
        ui->txtUnitPrice->setMoney(m_item->getHargaJualLokal());
    }
    // The amount is recomputed even when nothing was found, using the price already shown.
    updateAmount();
}

void DialogSelectItemLine::on_txtQty_textChanged(const QString &)
{
    updateAmount();
}

int DialogSelectItemLine::quantity()
{
    // Read without the edit's own parse, which formats the text anew and
    // would spoil a number while it is being typed ("2." becoming "2").
    bool ok = false;
    const double typed = ui->txtQty->numberLocale().toDouble(ui->txtQty->text(), &ok);
    // Text that does not parse, such as "" or "-", keeps the last good quantity. A good value is
    // cut to a whole number, so 2.7 gives 2.
    if (ok && std::isfinite(typed))
        m_lastQuantity = std::trunc(typed);
    // The quantity is clamped to the int range, so 1e12 gives the largest int.
    if (m_lastQuantity >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (m_lastQuantity <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(m_lastQuantity);
}

void DialogSelectItemLine::updateAmount()
{
    const Money *price = ui->txtUnitPrice->getMoney();
    if (!price)
        return;
    // Each call makes a new Money, whose parent is the amount edit.
    Money *amount = *price * quantity();
    amount->setParent(ui->txtAmount);
    ui->txtAmount->setMoney(amount);
}

void DialogSelectItemLine::setEntity(HYXEntity *entity)
{
    // Nothing is shown when takeEntity refuses the entity.
    if (!takeEntity(m_line, entity))
        return;
    ui->txtQty->setValue(m_line->getQty());
    // The total and the unit price replace what the edits show only when the line holds them.
    if (m_line->getTotal())
        ui->txtAmount->setMoney(m_line->getTotal());
    // A stored line's item is used as it stands and is not reparented.
    m_item = m_line->getItem();
    if (m_item) {
        ui->txtCode->setText(m_item->getKode());
        ui->txtName->setText(m_item->getNama());
        if (m_line->getPriceEach())
            ui->txtUnitPrice->setMoney(m_line->getPriceEach());
        // The item of a stored line cannot change.
        ui->txtCode->setEnabled(false);
        ui->txtName->setEnabled(false);
    }
    ui->txtNotes->setPlainText(m_line->getDescription());
}

bool DialogSelectItemLine::validate()
{
    // An item and a non-empty code must both be present; only then is the item checked against
    // what is stored.
    if (!m_item || ui->txtCode->text().isEmpty())
        reportItemProblem(tr("Enter the item code"));
    else if (!chosenItemStillStored())
        reportItemProblem(tr("Please enter a valid item code"));
    // The quantity is checked separately, so errors on the code and on the quantity can appear
    // together.
    if (!ui->txtQty->isValid())
        addError(ui->txtQty, tr("Enter the qty of the item"));
    return !hasErrors();
}

void DialogSelectItemLine::reportItemProblem(const QString &message)
{
    addError(ui->txtCode, message);
}

EntityMakanDitempatDetail *DialogSelectItemLine::getEntity()
{
    // When setEntity was never called, a new line is made to receive the fields.
    if (!m_line)
        takeEntity(m_line, new EntityMakanDitempatDetail);
    const int q = quantity();
    const Money *price = ui->txtUnitPrice->getMoney();
    // Without a unit price the total is a zero Money with no currency.
    Money *total = price ? *price * q : new Money(nullptr, 0.0, QString());
    total->setParent(m_line);
    // The item moves to the line only when the dialog owns it, that is, when it was picked here.
    if (m_item && m_item->parent() == this)
        m_item->setParent(m_line);
    m_line->setItem(m_item);
    m_line->setQty(q);
    // The line is given the item's own price Money, or null when there is no item.
    m_line->setPriceEach(m_item ? m_item->getHargaJualLokal() : nullptr);
    m_line->setTotal(total);
    m_line->setDescription(ui->txtNotes->toPlainText());
    return m_line;
}
