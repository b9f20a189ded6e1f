/*
 * Items tab: refresh searches items by the lower-cased filter text and the chosen type code,
 * rebuilds the table model and shows the count. Add, edit and delete check the user's rights, work
 * through the item form or the item business, and end with a refresh. Edits and deletes go by id
 * and load each record again through RecordAccess, because each refresh frees the rows the
 * selection pointed to. The type combo keeps each type's code as item data, with an empty code for
 * All.
 */
#include "tabitem.h"
#include "ui_tabitem.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "businessuseraccess.h"
#include "dialogitem.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelitem.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <memory>

TabItem::TabItem(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabItem)
    , m_business(PosBusinessRegistry::instance()->getItem())
    , m_typeBusiness(PosBusinessRegistry::instance()->getItemType())
{
    ui->setupUi(this);
    // Loaded before the combo is filled, so the first list holds every item.
    refresh();
    fillItemTypes();
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabItem::~TabItem()
{
    dropModel();
    delete ui;
}

void TabItem::fillItemTypes()
{
    // Clearing first lets this run again without duplicate entries; refresh passes the selected
    // entry's data to search as the type code.
    ui->ddlItemType->clear();
    ui->ddlItemType->addItem(tr("All"), QString());
    const QList<EntityJenisItem *> types = m_typeBusiness->findAll(QString());
    m_typeBusiness->clearErrors();
    for (EntityJenisItem *type : types)
        ui->ddlItemType->addItem(type->getNama(), type->getKode());
    // Only names and codes are copied into the combo, so the loaded types are freed here.
    qDeleteAll(types);
}

void TabItem::refresh()
{
    const QString filter = ui->txtFilter->text().toLower();
    const QString typeCode = ui->ddlItemType->currentData().toString();
    const QList<EntityItem *> items = m_business->search(filter, typeCode);
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the search, so an error box is shown over the old list.
    dropModel();
    QList<HYXEntity *> rows;
    rows.reserve(items.size());
    for (EntityItem *item : items)
        rows.append(item);
    // The model has no parent; dropModel frees it on the next refresh and in the destructor.
    m_model = new TableModelItem(rows, nullptr);
    setupTableView(ui->tbl, m_model);
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setColumnWidth(4, 150);
    ui->tbl->setColumnWidth(5, 150);
    ui->tbl->setColumnWidth(6, 150);
    ui->tbl->setFocus();
    // The count is that of the search result, the same rows the model was given.
    ui->lblCount->setText(QString::number(items.size()) + tr(" Items"));
}

void TabItem::dropModel()
{
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabItem::on_btnSearch_clicked()
{
    refresh();
}

void TabItem::on_btnClose_clicked()
{
    closeTab();
}

void TabItem::on_btnAdd_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessItem::INSERT_ITEM, nullptr))
        return;
    DialogItem dialog(nullptr);
    // The form stores the item itself and stays open until that succeeds.
    if (dialog.exec() != QDialog::Accepted || dialog.hasErrors())
        return;
    EntityItem *item = dialog.getEntity();
    if (item->getIsGroup()) {
        // A grouped item takes its components once it is stored: the form
        // opens again on the stored item with its components page.
        dialog.setEntity(item);
        // This second run of the form is not checked for acceptance; the list is refreshed either
        // way.
        dialog.exec();
    }
    refresh();
}

void TabItem::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        editItem(id);
}

void TabItem::editItem(int id)
{
    // A null result ends this edit only; the loop in on_btnEdit_clicked moves on to the next id.
    std::unique_ptr<EntityItem> item =
        RecordAccess::load<EntityItem>(this, m_business, BusinessItem::UPDATE_ITEM, id);
    if (!item)
        return;
    DialogItem dialog(nullptr);
    // release gives up the pointer, so from here the item is no longer freed by this method.
    dialog.setEntity(item.release());
    dialog.exec();
    refresh();
}

void TabItem::on_btnDelete_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessItem::DELETE_ITEM, nullptr))
        return;
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        deleteItem(id);
    // A single refresh follows all the deletions, whether or not any of them succeeded.
    refresh();
}

void TabItem::deleteItem(int id)
{
    std::unique_ptr<EntityItem> item =
        RecordAccess::load<EntityItem>(this, m_business, BusinessItem::DELETE_ITEM, id);
    if (!item)
        return;
    const QString question = tr("Are you sure you want to delete this item: %1 ?").arg(item->getNama());
    // remove runs only after a Yes, since && skips it otherwise, and an error box appears only
    // when it fails.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(item.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabItem::retranslate()
{
    ui->retranslateUi(this);
    // Entry 0 is the All entry that fillItemTypes adds in code, so its text is set again in the
    // new language.
    if (ui->ddlItemType->count() > 0)
        ui->ddlItemType->setItemText(0, tr("All"));
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
