/*
 * Drives the item form. The constructor fills the type and unit lists from the registry's business
 * objects and adds the components page and the ledger-accounts page. setEntity copies a stored
 * item into the widgets; for a new item, showEvent preselects a stock item and the default
 * accounts instead. When the form is accepted, validate checks the fields, the code's uniqueness
 * and the three accounts. save then gathers the widgets back into the item through getEntity and
 * inserts or updates it, showing the business error if that fails. The radio buttons and the
 * grouped check box decide whether the components page can be used.
 */
#include "dialogitem.h"
#include "ui_dialogitem.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "datamapperitem.h"
#include "entitybank.h"
#include "moneyedit.h"
#include "posbusinessregistry.h"
#include "tabglaccounts.h"
#include "tabsubitem.h"
#include "textfield.h"

#include <QShowEvent>
#include <QTimer>

#include <memory>

// The business objects come from the registry and are shared; the destructor does not delete them.
DialogItem::DialogItem(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogItem)
    , m_business(PosBusinessRegistry::instance()->getItem())
    , m_typeBusiness(PosBusinessRegistry::instance()->getItemType())
    , m_unitBusiness(PosBusinessRegistry::instance()->getUnit())
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    // Both pages are children of the dialog and go with it; only ui is deleted in the destructor.
    m_components = new TabSubItem(this);
    m_accounts = new TabGLAccounts(this);
    ui->tabWidget->addTab(m_components, tr("&Components"));
    ui->tabWidget->addTab(m_accounts, tr("&GL Accounts"));
    ui->tabWidget->setCurrentIndex(0);
    fillCombos();
    // Queued to the event loop, so the focus is set once the dialog is shown.
    QTimer::singleShot(0, ui->rbStok, [this]() { ui->rbStok->setFocus(); });
}

DialogItem::~DialogItem()
{
    delete ui;
}

void DialogItem::fillCombos()
{
    // Only names and ids are needed: the combos keep them as text and item data, and the entities
    // are freed right after.
    const QList<EntityJenisItem *> types = m_typeBusiness->findAll(QString());
    // Errors from filling a list are dropped, so they cannot show up in a later error check on the
    // shared business object.
    m_typeBusiness->clearErrors();
    for (EntityJenisItem *type : types)
        ui->ddlJenis->addItem(type->getNama(), type->getId());
    qDeleteAll(types);
    const QList<EntitySatuan *> units = m_unitBusiness->findAll(QString());
    m_unitBusiness->clearErrors();
    for (EntitySatuan *unit : units)
        ui->ddlSatuan->addItem(unit->getNama(), unit->getId());
    qDeleteAll(units);
}

void DialogItem::showEvent(QShowEvent *event)
{
    HYXDialog::showEvent(event);
    // An edited item only decides whether the components page is enabled; setEntity has filled its
    // fields.
    if (m_item) {
        setComponentsEnabled(m_item->getIsGroup());
        return;
    }
    // A new item starts as a stock item. Through on_rbStok_toggled, checking stock unticks and
    // disables the grouped box.
    ui->rbStok->setChecked(true);
    setComponentsEnabled(false);
    // The defaults for the three ledger accounts come from the bank business object.
    m_accounts->setSalesAccount(m_bankBusiness->getSalesAccount());
    m_accounts->setInventoryAccount(m_bankBusiness->getInventoryAccount());
    m_accounts->setCostOfSalesAccount(m_bankBusiness->getCostOfSales());
    m_bankBusiness->clearErrors();
}

void DialogItem::setEntity(HYXEntity *entity)
{
    if (!takeEntity(m_item, entity))
        return;
    // The page is given the item before its refresh, so it lists that item's components.
    m_components->setParentItem(m_item);
    m_components->refresh();
    ui->lblID->setText(QString::number(m_item->getId()));
    ui->rbStok->setChecked(m_item->getItemType() == EntityItem::INVENTORY);
    ui->rbService->setChecked(m_item->getItemType() == EntityItem::SERVICE);
    ui->txtKode->setText(m_item->getKode());
    ui->txtNama->setText(m_item->getNama());
    // An item with no type or unit, or one whose id is not in the combo, leaves the combo on its
    // current entry.
    if (m_item->getJenis()) {
        const int index = ui->ddlJenis->findData(m_item->getJenis()->getId());
        if (index >= 0)
            ui->ddlJenis->setCurrentIndex(index);
    }
    if (m_item->getSatuan()) {
        const int index = ui->ddlSatuan->findData(m_item->getSatuan()->getId());
        if (index >= 0)
            ui->ddlSatuan->setCurrentIndex(index);
    }
    showPrice(ui->txtHargaBeli, m_item->getHargaBeli());
    showPrice(ui->txtHargaJualLokal, m_item->getHargaJualLokal());
    ui->txtNotes->setPlainText(m_item->getNotes());
    // The box is only ticked here, never cleared.
    if (m_item->getIsGroup())
        ui->cbGabungan->setChecked(true);
    // Each account is looked up by its stored code. An unknown code leaves that account empty, and
    // validate then reports it.
    m_accounts->setSalesAccount(m_bankBusiness->findByCode(m_item->getSalesAcctCode()));
    m_accounts->setInventoryAccount(m_bankBusiness->findByCode(m_item->getInventoryAcctCode()));
    m_accounts->setCostOfSalesAccount(m_bankBusiness->findByCode(m_item->getCostOfSalesAcctCode()));
    m_bankBusiness->clearErrors();
}

void DialogItem::showPrice(MoneyEdit *edit, Money *price)
{
    // The editor is first reset to zero with no currency, so a null price leaves no earlier value
    // showing.
    edit->setMoney(new Money(edit, 0.0, QString()));
    if (price)
        edit->setMoney(price);
}

EntityItem *DialogItem::getEntity()
{
    // A new item is made as the dialog's child. An item handed in through setEntity is filled in
    // place.
    if (!m_item)
        m_item = new EntityItem(this);
    // With neither radio button checked, the item keeps the type it had.
    if (ui->rbStok->isChecked())
        m_item->setItemType(EntityItem::INVENTORY);
    else if (ui->rbService->isChecked())
        m_item->setItemType(EntityItem::SERVICE);
    m_item->setKode(ui->txtKode->text());
    m_item->setNama(ui->txtNama->text());
    takeTypeAndUnit();
    m_item->setHargaBeli(takePrice(ui->txtHargaBeli));
    m_item->setHargaJualLokal(takePrice(ui->txtHargaJualLokal));
    m_item->setNotes(ui->txtNotes->toPlainText());
    m_item->setIsGroup(ui->cbGabungan->isChecked());
    const EntityBank *sales = m_accounts->getSalesAccount();
    const EntityBank *inventory = m_accounts->getInventoryAccount();
    const EntityBank *costOfSales = m_accounts->getCostOfSalesAccount();
    // A missing account is stored as an empty code.
    m_item->setSalesAcctCode(sales ? sales->getKode() : QString());
    m_item->setInventoryAcctCode(inventory ? inventory->getKode() : QString());
    m_item->setCostOfSalesAcctCode(costOfSales ? costOfSales->getKode() : QString());
    return m_item;
}

void DialogItem::takeTypeAndUnit()
{
    // The freshly loaded type and unit belong to the item; those it got from
    // an earlier save of this form go.
    if (m_item->getJenis() && m_item->getJenis()->parent() == m_item)
        delete m_item->getJenis();
    if (m_item->getSatuan() && m_item->getSatuan()->parent() == m_item)
        delete m_item->getSatuan();
    // qobject_cast turns a result of any other type into null, and the item then gets no type or
    // unit.
    auto type = qobject_cast<EntityJenisItem *>(m_typeBusiness->find(ui->ddlJenis->currentData().toInt()));
    auto unit = qobject_cast<EntitySatuan *>(m_unitBusiness->find(ui->ddlSatuan->currentData().toInt()));
    // Parenting to the item means the next call here, or deleting the item, frees them.
    if (type)
        type->setParent(m_item);
    if (unit)
        unit->setParent(m_item);
    m_item->setJenis(type);
    m_item->setSatuan(unit);
}

Money *DialogItem::takePrice(MoneyEdit *edit)
{
    // An editor without a valid value yields a zero price with no currency, owned by the item.
    if (edit->isValid())
        return edit->getMoney();
    return new Money(m_item, 0.0, QString());
}

bool DialogItem::validate()
{
    // Every check runs and adds its own error, so all problems show at once. The result is true
    // only if none was added.
    checkCode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the item name"));
    if (ui->ddlJenis->currentData().isNull())
        addError(ui->ddlJenis, tr("Select the item type"));
    if (ui->ddlSatuan->currentData().isNull())
        addError(ui->ddlSatuan, tr("Select the item unit"));
    // The negative check runs only when checkNumber returns true, so an empty price gets one
    // error, not two.
    if (checkNumber(ui->txtHargaBeli, tr("The unit cost"), tr("Enter the unit cost")) && ui->txtHargaBeli->value() < 0)
        addError(ui->txtHargaBeli, tr("The unit cost cannot be negative"));
    if (checkNumber(ui->txtHargaJualLokal, tr("The sales price"), tr("Enter sales price"))
        && ui->txtHargaJualLokal->value() < 0)
        addError(ui->txtHargaJualLokal, tr("The sales price cannot be negative"));
    checkAccounts();
    // The limits are the column sizes from DataMapperItem, so accepted text fits the table.
    TextField::validate(this, ui->txtKode, tr("The item code"), DataMapperItem::CodeLength);
    TextField::validate(this, ui->txtNama, tr("The item name"), DataMapperItem::NameLength);
    TextField::validate(this, ui->txtNotes, tr("The notes"));
    return !hasErrors();
}

void DialogItem::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the item code"));
        return;
    }
    // The found item is freed when the method returns.
    const std::unique_ptr<EntityItem> found(m_business->findByCode(code));
    // A failed lookup is shown on the code field rather than being taken as a free code.
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    // A match is a duplicate unless it is the item being edited. Editing item 5 with its own code
    // finds id 5 and passes; with no m_item, any match fails.
    if (found && (!m_item || m_item->getId() != found->getId()))
        addError(ui->txtKode, tr("This item code is already in use please use another code"));
}

void DialogItem::checkAccounts()
{
    if (!m_accounts->getSalesAccount())
        addError(m_accounts, tr("Enter the Sales Account"));
    if (!m_accounts->getInventoryAccount())
        addError(m_accounts, tr("Enter the Inventory Account"));
    if (!m_accounts->getCostOfSalesAccount())
        addError(m_accounts, tr("Enter the Cost of Sales Account"));
}

bool DialogItem::save()
{
    EntityItem *item = getEntity();
    // An id of NoValue marks an item never stored, so it is inserted; any other id is updated.
    const bool adding = item->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(item) : m_business->update(item))
        return true;
    const QString text = m_business->errorString();
    // The two cases differ only in which message box reports the same business error.
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogItem::setComponentsEnabled(bool enabled)
{
    m_components->setEnabled(enabled);
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(m_components), enabled);
}

void DialogItem::on_rbStok_toggled(bool checked)
{
    // Only a service item can be grouped: unchecking stock enables the box, and checking it
    // disables the box.
    ui->cbGabungan->setEnabled(!checked);
    if (!checked)
        return;
    // A stock item is never grouped.
    ui->cbGabungan->setChecked(false);
    setComponentsEnabled(false);
}

void DialogItem::on_rbService_toggled(bool checked)
{
    ui->cbGabungan->setEnabled(checked);
}

void DialogItem::on_cbGabungan_clicked()
{
    // Components need a stored item to hang on.
    if (ui->cbGabungan->isChecked())
        setComponentsEnabled(m_item != nullptr);
    else
        setComponentsEnabled(false);
}

void DialogItem::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi does not know the pages added in code, so their tab titles are set again here.
    ui->tabWidget->setTabText(ui->tabWidget->indexOf(m_components), tr("&Components"));
    ui->tabWidget->setTabText(ui->tabWidget->indexOf(m_accounts), tr("&GL Accounts"));
}
