/*
 * Shows the components of one grouped item, filtered by the text box, and lets the user add, edit
 * or delete them through DialogSubItem. refresh builds a new table model from a fresh search each
 * time. Edit and delete take ids from the selection and load each record again through
 * RecordAccess under the matching permission before acting. Every action ends in refresh, so the
 * table never shows rows that were replaced. Without a parent item the table is emptied and add
 * does nothing.
 */
#include "tabsubitem.h"
#include "ui_tabsubitem.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "dialogsubitem.h"
#include "entitygroupeditem.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelgroupeditem.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <memory>

// Both business objects come from the registry; the tab does not delete them.
TabSubItem::TabSubItem(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabSubItem)
    , m_business(PosBusinessRegistry::instance()->getGroupedItem())
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
{
    ui->setupUi(this);
    // A zero-delay single shot sets the focus once the event loop runs, after the page has been
    // laid out and shown.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // The shortcut is parented to the filter box, so it is deleted with it; WindowShortcut lets
    // Ctrl+F fire anywhere in the window that holds the tab.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabSubItem::~TabSubItem()
{
    delete ui;
}

void TabSubItem::refresh()
{
    // m_parentItem is a QPointer, so it is also null once the item object has been destroyed; the
    // table is then dropped and nothing is searched.
    if (!m_parentItem) {
        dropModel(ui->tbl);
        return;
    }
    // The filter is lower-cased first, and only components of the parent's id are returned.
    const QList<EntityGroupedItem *> components =
        m_business->search(ui->txtFilter->text().toLower(), m_parentItem->getId());
    // An error is reported, but whatever list came back is still shown.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The model takes base-class rows, so the components are copied into a HYXEntity list.
    QList<HYXEntity *> rows;
    rows.reserve(components.size());
    for (EntityGroupedItem *component : components)
        rows.append(component);
    // A new model is built on each refresh; m_model follows it for selectedIds.
    m_model = new TableModelGroupedItem(rows, nullptr);
    showModel(ui->tbl, m_model);
    // The width is set after showModel because the columns only exist once the model is on the
    // view.
    ui->tbl->setColumnWidth(0, 30);
}

void TabSubItem::on_btnSearch_clicked()
{
    refresh();
}

void TabSubItem::on_btnRefresh_clicked()
{
    refresh();
}

void TabSubItem::on_btnAdd_clicked()
{
    // Add needs both a parent item and the insert permission; otherwise the click is ignored.
    if (!m_parentItem || !AccessCheck::allows(m_business->getName(), BusinessGroupedItem::INSERT_GROUPED_ITEM))
        return;
    DialogSubItem dialog(this, m_itemBusiness);
    dialog.setParentItem(m_parentItem);
    // The form stores the component itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabSubItem::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    // Each id opens its own dialog in turn.
    for (int id : ids)
        editComponent(id);
}

void TabSubItem::editComponent(int id)
{
    // The record is loaded again under the update permission, and a null result means no dialog is
    // opened.
    std::unique_ptr<EntityGroupedItem> component =
        RecordAccess::load<EntityGroupedItem>(this, m_business, BusinessGroupedItem::UPDATE_GROUPED_ITEM, id);
    if (!component)
        return;
    DialogSubItem dialog(this, m_itemBusiness);
    // release() ends the unique_ptr's ownership, so the dialog becomes responsible for the record.
    dialog.setEntity(component.release());
    dialog.setParentItem(m_parentItem);
    dialog.exec();
    // The list is reloaded whatever the dialog returned.
    refresh();
}

void TabSubItem::on_btnDelete_clicked()
{
    // The delete permission is checked once here, and RecordAccess checks it again for each
    // record.
    if (!AccessCheck::allows(m_business->getName(), BusinessGroupedItem::DELETE_GROUPED_ITEM))
        return;
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        deleteComponent(id);
    // There is one reload after all the deletes, not one per row.
    refresh();
}

void TabSubItem::deleteComponent(int id)
{
    std::unique_ptr<EntityGroupedItem> component =
        RecordAccess::load<EntityGroupedItem>(this, m_business, BusinessGroupedItem::DELETE_GROUPED_ITEM, id);
    if (!component)
        return;
    // If no original item is attached, the question shows a blank name.
    const QString name = component->getOriginal() ? component->getOriginal()->getNama() : QString();
    const QString question = tr("Are you sure you want to delete this sub item: %1 ?").arg(name);
    // remove runs only on Yes. If it fails, the error is shown and the loop goes on with the next
    // id. The unique_ptr deletes the loaded record in every case.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(component.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabSubItem::retranslate()
{
    ui->retranslateUi(this);
}
