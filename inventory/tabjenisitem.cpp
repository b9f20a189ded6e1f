/*
 * Item types tab: refresh lists the types matching the lower-cased filter text and shows their
 * count. Add, edit and delete go through the item type form or business, each guarded by the
 * single manage right. Edit and delete load each selected type again by id and refresh afterward,
 * since a refresh frees the rows the selection came from.
 */
#include "tabjenisitem.h"
#include "ui_tabjenisitem.h"

#include "appmessagebox.h"
#include "businessjenisitem.h"
#include "businessuseraccess.h"
#include "dialogjenisitem.h"
#include "entityjenisitem.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodeljenisitem.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabJenisItem::TabJenisItem(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabJenisItem)
    , m_business(PosBusinessRegistry::instance()->getItemType())
{
    ui->setupUi(this);
    refresh();
    // Focus is deferred to the event loop so it lands after the tab is shown.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // With WindowShortcut context, Ctrl+F focuses the filter from anywhere in the window; the
    // shortcut is a child of the filter box and is freed with it.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabJenisItem::~TabJenisItem()
{
    dropModel();
    delete ui;
}

void TabJenisItem::refresh()
{
    const QList<EntityJenisItem *> types = m_business->findAll(ui->txtFilter->text().toLower());
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    dropModel();
    // Unlike in TabItem, the model is parented to the tab, yet dropModel still deletes it and
    // nulls the pointer before the next one is made.
    m_model = new TableModelJenisItem(types, this);
    setupTableView(ui->tblJenisItem, m_model);
    ui->tblJenisItem->setFocus();
    ui->lblCount->setText(QString::number(types.size()) + tr(" Items"));
}

void TabJenisItem::dropModel()
{
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabJenisItem::on_btnSearch_clicked()
{
    refresh();
}

void TabJenisItem::on_btnRefresh_clicked()
{
    refresh();
}

void TabJenisItem::on_btnClose_clicked()
{
    closeTab();
}

void TabJenisItem::on_btnAdd_clicked()
{
    // The check comes before the form opens, so a user without the manage right never sees it.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessJenisItem::MANAGE_JENIS_ITEM, nullptr))
        return;
    DialogJenisItem dialog(nullptr);
    // The form stores the item type itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabJenisItem::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tblJenisItem, m_model);
    for (int id : ids)
        editType(id);
}

void TabJenisItem::editType(int id)
{
    std::unique_ptr<EntityJenisItem> type =
        RecordAccess::load<EntityJenisItem>(this, m_business, BusinessJenisItem::MANAGE_JENIS_ITEM, id);
    if (!type)
        return;
    DialogJenisItem dialog(nullptr);
    // release gives up the pointer, so from here the type is no longer freed by this method.
    dialog.setEntity(type.release());
    dialog.exec();
    refresh();
}

void TabJenisItem::on_btnDelete_clicked()
{
    // There is no access check here: each deleteType passes the manage right to
    // RecordAccess::load, which runs once for every id.
    const QList<int> ids = selectedIds(ui->tblJenisItem, m_model);
    for (int id : ids)
        deleteType(id);
    refresh();
}

void TabJenisItem::deleteType(int id)
{
    std::unique_ptr<EntityJenisItem> type =
        RecordAccess::load<EntityJenisItem>(this, m_business, BusinessJenisItem::MANAGE_JENIS_ITEM, id);
    if (!type)
        return;
    const QString question = tr("Are you sure you want to delete this item: %1 ?").arg(type->getNama());
    // remove runs only after a Yes, and an error box appears only when it fails.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(type.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabJenisItem::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt from the model so that the suffix follows the new language.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
