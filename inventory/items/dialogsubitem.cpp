/*
 * Adds or edits one component of a grouped item. The code field is backed by an inventory lookup,
 * and the chosen stock item is held in m_chosen as the dialog's own copy. A pick in the lookup,
 * setEntity, and a code typed and then confirmed in validate all go through choose. choose frees
 * the previous copy and shows the new item's code, name and unit cost. save builds the component
 * from the chosen item, the grouped item in m_parentItem and the quantity. It refuses to add an
 * item already listed under that grouped item, then inserts or updates through the grouped-item
 * business object.
 */
#include "dialogsubitem.h"
#include "ui_dialogsubitem.h"

#include "appmessagebox.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "inventorytextbox.h"
#include "money.h"
#include "posbusinessregistry.h"

#include <limits>
#include <memory>

DialogSubItem::DialogSubItem(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : HYXDialog(parent)
    , ui(new Ui::DialogSubItem)
    , m_itemBusiness(qobject_cast<BusinessItem *>(itemBusiness))
    , m_business(PosBusinessRegistry::instance()->getGroupedItem())
{
    ui->setupUi(this);
    // Stored as an int: a larger quantity would wrap around.
    ui->txtJumlah->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // m_lookup is not parented here; the destructor deletes it before ui.
    m_lookup = new InventoryTextBox(ui->txtKode, itemBusiness);
    connect(m_lookup, &InventoryTextBox::onItemSelected, this, &DialogSubItem::onInvetorySelected);
}

DialogSubItem::~DialogSubItem()
{
    delete m_lookup;
    delete ui;
}

void DialogSubItem::onInvetorySelected()
{
    const EntityItem *picked = m_lookup->getSelectedEntity();
    // The lookup frees its rows at its next search: keep a copy of our own.
    choose(picked ? qobject_cast<EntityItem *>(m_itemBusiness->find(picked->getId())) : nullptr);
    // With no item, the fields are cleared and the unit cost is reset to zero.
    if (!m_chosen) {
        ui->txtKode->clear();
        ui->txtNama->clear();
        ui->txtHargaBeli->setMoney(new Money(ui->txtHargaBeli, 0.0, QString()));
    }
}

void DialogSubItem::choose(EntityItem *item)
{
    // Passing the current copy again keeps it; any other pointer replaces the old copy and frees
    // it.
    if (m_chosen != item)
        delete m_chosen;
    m_chosen = item;
    if (!item)
        return;
    // The dialog owns the copy from here on.
    item->setParent(this);
    ui->txtKode->setText(item->getKode());
    ui->txtNama->setText(item->getNama());
    ui->txtHargaBeli->setMoney(item->getHargaBeli());
}

void DialogSubItem::setEntity(HYXEntity *entity)
{
    if (!takeEntity(m_component, entity))
        return;
    // The Original is fetched again by id, so the dialog holds its own copy apart from the
    // component's.
    if (m_component->getOriginal())
        choose(qobject_cast<EntityItem *>(m_itemBusiness->find(m_component->getOriginal()->getId())));
    ui->txtJumlah->setValue(m_component->getJumlah());
}

EntityGroupedItem *DialogSubItem::getEntity()
{
    if (!m_component)
        m_component = new EntityGroupedItem(this);
    // The component points at m_chosen, which stays the dialog's child.
    m_component->setOriginal(m_chosen);
    m_component->setParent(m_parentItem.data());
    m_component->setJumlah(static_cast<int>(ui->txtJumlah->value()));
    return m_component;
}

bool DialogSubItem::validate()
{
    // An empty code and a code that names no stock item give the same message.
    if (ui->txtKode->text().isEmpty())
        addError(ui->txtKode, tr("Enter the item code"));
    else if (!chooseTypedCode())
        addError(ui->txtKode, tr("Enter the item code"));
    checkNumber(ui->txtJumlah, tr("The quantity"), tr("Enter the qty"));
    return !hasErrors();
}

bool DialogSubItem::chooseTypedCode()
{
    // A code typed without picking a lookup row still names a stock item;
    // anything else cannot become a component.
    if (m_chosen && m_chosen->getKode() == ui->txtKode->text())
        return true;
    std::unique_ptr<EntityItem> item(m_itemBusiness->findByCode(ui->txtKode->text()));
    // The lookup's errors are cleared so they cannot surface later; a failed lookup counts as no
    // item.
    m_itemBusiness->clearErrors();
    if (!item || item->getItemType() != EntityItem::INVENTORY)
        return false;
    // release hands the item to choose, which parents it to the dialog. Otherwise the unique_ptr
    // frees it.
    choose(item.release());
    return true;
}

bool DialogSubItem::save()
{
    EntityGroupedItem *component = getEntity();
    const bool adding = component->getId() == HYXEntity::NoValue;
    // The duplicate check needs both a chosen item and a grouped item. Without either it is
    // skipped, and the insert decides.
    if (adding && m_chosen && m_parentItem) {
        // The existing row is read only to test that it exists, and is freed at once.
        const std::unique_ptr<EntityGroupedItem> listed(
            m_business->getGroupedItemByParentIdAndItemId(m_chosen->getId(), m_parentItem->getId()));
        m_business->clearErrors();
        if (listed) {
            AppMessageBox::information(this, tr("Error"), tr("This item is already in the list, please update it"));
            return false;
        }
    }
    // As in the item form, an id of NoValue means insert; the message box differs by case.
    if (adding ? m_business->insert(component) : m_business->update(component))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogSubItem::retranslate()
{
    ui->retranslateUi(this);
}
