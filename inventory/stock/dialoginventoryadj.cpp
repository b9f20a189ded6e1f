/*
 * Dialog for entering an inventory adjustment. The user picks an item and a source account through
 * lookup boxes. The dialog reads stock on hand for the chosen date and shows the new quantity as
 * on hand plus the adjustment. validate checks the inputs, getEntity copies them into a stock take
 * owned by the dialog, and save hands that stock take to BusinessInventory. setEntity instead
 * loads an existing stock take, with the item fields disabled.
 */
#include "dialoginventoryadj.h"
#include "ui_dialoginventoryadj.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "banktextbox.h"
#include "businessbank.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "datamapperstocktake.h"
#include "entitybank.h"
#include "itemtextbox.h"
#include "posbusinessregistry.h"
#include "textfield.h"

#include <QDateTime>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The quantities are stored as ints.
bool fitsInt(double number)
{
    // The comparison is done in double, which holds every int exactly. Example: 2147483647 + 1
    // fails the check.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}

DialogInventoryAdj::DialogInventoryAdj(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogInventoryAdj)
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
    , m_business(PosBusinessRegistry::instance()->getInventory())
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    // The full int range keeps the spin box from clamping the adjustment itself; the sum with on
    // hand is checked in validate.
    ui->txtStok->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_itemLookup = new ItemTextBox(ui->txtKode, m_itemBusiness);
    connect(m_itemLookup, &ItemTextBox::onItemSelected, this, &DialogInventoryAdj::onItemSelected);
    m_itemLookup->setNextFocusWidget(ui->txtStok);
    m_bankLookup = new BankTextBox(ui->txtSourceAccount, m_bankBusiness);
    connect(m_bankLookup, &BankTextBox::onItemSelected, this, &DialogInventoryAdj::onSourceSelected);

    ui->ddlReason->addItem(tr("Broken"), BROKEN);
    ui->ddlReason->addItem(tr("Loss"), LOSS);
    ui->ddlReason->addItem(tr("Other"), OTHER);
    ui->txtOtherReason->setEnabled(false);

    ui->dateQtyOnHand->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->dateQtyOnHand->setDateTime(QDateTime::currentDateTime());
    // The focus is set from the event loop, once the constructor has returned.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogInventoryAdj::~DialogInventoryAdj()
{
    // The lookups are deleted before ui, whose widgets they were built on.
    delete m_itemLookup;
    delete m_bankLookup;
    delete ui;
}

void DialogInventoryAdj::onItemSelected()
{
    const EntityItem *picked = m_itemLookup->getSelectedEntity();
    // The lookup frees its rows at its next search: keep a copy of our own.
    chooseItem(picked ? qobject_cast<EntityItem *>(m_itemBusiness->find(picked->getId())) : nullptr);
    m_itemBusiness->clearErrors();
    if (!m_item) {
        ui->txtKode->clear();
        ui->txtNama->clear();
        ui->txtSourceAccount->clear();
        ui->lblSource->clear();
        ui->txtQtyOnHand->setValue(0);
        // With no item, the new quantity is recomputed from an on hand of 0, so it shows just the
        // adjustment.
        recomputeNewQty();
        return;
    }
    ui->txtKode->setText(m_item->getKode());
    ui->txtNama->setText(m_item->getNama());
    ui->txtQtyOnHand->setValue(m_business->getQtyOnHand(m_item, ui->dateQtyOnHand->date()));
    // The source account defaults to the item's cost-of-sales account whenever an item is picked.
    chooseSourceByCode(m_item->getCostOfSalesAcctCode());
    recomputeNewQty();
}

void DialogInventoryAdj::chooseItem(EntityItem *item)
{
    // An item of a stock take given to setEntity belongs to that stock take.
    if (m_item && m_item != item && m_item->parent() == this)
        delete m_item;
    m_item = item;
    if (item)
        item->setParent(this);
}

void DialogInventoryAdj::chooseSourceByCode(const QString &code)
{
    // The account object is freed when this method returns; only its code and flag are kept. When
    // it is not found, the labels are left as they were.
    const std::unique_ptr<EntityBank> account(m_bankBusiness->findByCode(code));
    m_bankBusiness->clearErrors();
    m_hasSource = account != nullptr;
    m_sourceCode = account ? account->getKode() : QString();
    if (!account)
        return;
    ui->lblSource->setText(account->getNama());
    ui->txtSourceAccount->setText(account->getKode());
}

void DialogInventoryAdj::onSourceSelected()
{
    const EntityBank *account = m_bankLookup->getSelectedEntity();
    m_hasSource = account != nullptr;
    m_sourceCode = account ? account->getKode() : QString();
    ui->lblSource->setText(account ? account->getNama() : QString());
}

void DialogInventoryAdj::recomputeNewQty()
{
    // Fractions are dropped on both sides. Example: on hand 10 and a typed 2.7 show a new quantity
    // of 12.
    const double onHand = std::trunc(ui->txtQtyOnHand->value());
    // Read without value(): that would reformat the text while it is typed.
    // Summed as doubles, so a sum no int holds shows as it is; validate
    // refuses it. Text that is no number adds nothing.
    ui->txtNewQty->setValue(onHand + std::trunc(ui->txtStok->typedValue()));
}

void DialogInventoryAdj::readQtyOnHand(const QDate &date)
{
    if (!m_item)
        return;
    ui->txtQtyOnHand->setValue(m_business->getQtyOnHand(m_item, date));
    recomputeNewQty();
}

void DialogInventoryAdj::on_txtStok_textChanged(const QString &)
{
    recomputeNewQty();
}

void DialogInventoryAdj::on_dateQtyOnHand_dateChanged(const QDate &date)
{
    readQtyOnHand(date);
}

void DialogInventoryAdj::on_dateQtyOnHand_editingFinished()
{
    readQtyOnHand(ui->dateQtyOnHand->date());
}

void DialogInventoryAdj::on_ddlReason_currentIndexChanged(int)
{
    ui->txtOtherReason->setEnabled(ui->ddlReason->currentData().toInt() == OTHER);
}

bool DialogInventoryAdj::validate()
{
    if (ui->txtKode->text().isEmpty())
        addError(ui->txtKode, tr("Enter the item code"));
    else if (!m_item || m_item->getKode().compare(ui->txtKode->text(), Qt::CaseInsensitive) != 0)
        addError(ui->txtKode, tr("Choose the item from the list"));
    if (checkNumber(ui->txtStok, tr("The qty adjustment"), tr("Enter the qty adjustment of the item"))
        && !fitsInt(std::trunc(ui->txtQtyOnHand->value()) + std::trunc(ui->txtStok->value())))
        addError(ui->txtStok, tr("The new qty is out of range"));
    if (ui->txtSourceAccount->text().isEmpty())
        addError(ui->txtSourceAccount, tr("Select GL Source Account"));
    else if (!m_hasSource || ui->txtSourceAccount->text() != m_sourceCode)
        addError(ui->txtSourceAccount, tr("Select a valid GL Source Account"));
    if (ui->ddlReason->currentData().toInt() == OTHER)
        TextField::validate(this, ui->txtOtherReason, tr("The reason"), DataMapperStockTake::ReasonLength);
    return !hasErrors();
}

EntityStockTake *DialogInventoryAdj::getEntity()
{
    if (!m_stockTake)
        m_stockTake = new EntityStockTake(this);
    // The same stock take is reused on every call, so a retry refills the object that failed. The
    // int casts rely on validate having checked the range.
    m_stockTake->setItem(m_item);
    m_stockTake->setQty(static_cast<int>(ui->txtNewQty->value()));
    m_stockTake->setQtyAdj(static_cast<int>(ui->txtStok->value()));
    m_stockTake->setQtyBefore(static_cast<int>(ui->txtQtyOnHand->value()));
    const bool other = ui->ddlReason->currentData().toInt() == OTHER;
    m_stockTake->setReason(other ? ui->txtOtherReason->text() : ui->ddlReason->currentText());
    m_stockTake->setStockTakeDate(ui->dateQtyOnHand->date());
    m_stockTake->setSourceAcctCode(m_sourceCode);
    return m_stockTake;
}

void DialogInventoryAdj::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form is left untouched.
    if (!takeEntity(m_stockTake, entity))
        return;
    // The item is taken without being reparented, so it stays owned by the stock take, and
    // chooseItem will not delete it.
    m_item = m_stockTake->getItem();
    ui->txtKode->setText(m_item ? m_item->getKode() : QString());
    ui->txtNama->setText(m_item ? m_item->getNama() : QString());
    ui->txtKode->setEnabled(false);
    ui->txtNama->setEnabled(false);
    ui->dateQtyOnHand->setDate(m_stockTake->getStockTakeDate());
    ui->txtQtyOnHand->setValue(m_stockTake->getQtyBefore());
    ui->txtStok->setValue(m_stockTake->getQtyAdj());
    ui->txtNewQty->setValue(m_stockTake->getQty());
    chooseSourceByCode(m_stockTake->getSourceAcctCode());
}

bool DialogInventoryAdj::save()
{
    EntityStockTake *stockTake = getEntity();
    // Errors are cleared first, so errorString shows only this attempt's messages.
    m_business->clearErrors();
    if (m_business->addInventoryAdjustment(stockTake))
        return true;
    // Nothing was kept, so the next try inserts again.
    stockTake->setId(-9999);
    AppMessageBox::information(this, tr("Error"), m_business->errorString());
    return false;
}

void DialogInventoryAdj::retranslate()
{
    ui->retranslateUi(this);
    // The reasons, in the order the constructor adds them.
    const QStringList reasons = {tr("Broken"), tr("Loss"), tr("Other")};
    // The combo items are added in code, not by the form, so their texts are reset here by
    // position.
    for (int i = 0; i < reasons.size() && i < ui->ddlReason->count(); ++i)
        ui->ddlReason->setItemText(i, reasons.at(i));
}
