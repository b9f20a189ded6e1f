/*
 * Lists restaurant tables in a table view with filter, search, add, edit and delete. refresh is
 * the one path that fills the view: it queries the table business from KovarBusinessRegistry with
 * the lower-cased filter, swaps in a new TableModelMeja and updates the count. Add, edit and
 * delete each end in a refresh. Edit and delete work by record id and reload each table with the
 * needed right through RecordAccess first.
 */
#include "tabmeja.h"
#include "ui_tabmeja.h"

#include "appmessagebox.h"
#include "businessmeja.h"
#include "businessuseraccess.h"
#include "dialogmeja.h"
#include "entitymeja.h"
#include "kovarbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelmeja.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabMeja::TabMeja(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabMeja)
    , m_business(KovarBusinessRegistry::instance()->getTable())
{
    ui->setupUi(this);
    // The view is filled during construction; refresh leaves focus on tblMeja.
    refresh();
    // Deferred to the event loop so the filter takes focus back after refresh put it on the view.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // Ctrl+F returns to the filter from anywhere in the tab's window.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabMeja::~TabMeja()
{
    // The model has this tab as parent, but it is cleared and deleted here the same way refresh
    // replaces it, before ui goes.
    dropModel();
    delete ui;
}

void TabMeja::refresh()
{
    // The filter text is lower-cased before the query, e.g. "ABC" is sent as "abc".
    const QList<EntityMeja *> tables = m_business->findAll(ui->txtFilter->text().toLower());
    // The error is shown, yet the returned list still replaces the old one.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the query, so its rows stay on screen while findAll runs
    // and while an error box is open.
    dropModel();
    m_model = new TableModelMeja(tables, this);
    // Column widths are left as setupTableView sets them.
    setupTableView(ui->tblMeja, m_model);
    ui->tblMeja->setFocus();
    // Counts the rows just loaded, e.g. 10 tables read "10 Items".
    ui->lblCount->setText(QString::number(tables.size()) + tr(" Items"));
}

void TabMeja::dropModel()
{
    // Null-guarded, so the first refresh does nothing here; m_model goes back to null so
    // retranslate can tell there is no list.
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabMeja::on_btnSearch_clicked()
{
    refresh();
}

void TabMeja::on_btnRefresh_clicked()
{
    refresh();
}

void TabMeja::on_btnClose_clicked()
{
    closeTab();
}

void TabMeja::on_btnAdd_clicked()
{
    // Without the add right no form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessMeja::TAMBAH_MEJA, nullptr))
        return;
    DialogMeja dialog(nullptr);
    // The form stores the table itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabMeja::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tblMeja, m_model);
    for (int id : ids)
        editTable(id);
}

void TabMeja::editTable(int id)
{
    std::unique_ptr<EntityMeja> table =
        RecordAccess::load<EntityMeja>(this, m_business, BusinessMeja::UPDATE_MEJA, id);
    // A null result ends this edit without a form; any other selected ids still run.
    if (!table)
        return;
    DialogMeja dialog(nullptr);
    // release hands the record to the dialog, and the unique_ptr no longer frees it.
    dialog.setEntity(table.release());
    dialog.exec();
    // Reloads whether the form was accepted or cancelled.
    refresh();
}

void TabMeja::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tblMeja, m_model);
    // Each id is confirmed and removed on its own, and the list is reloaded once after the last.
    for (int id : ids)
        deleteTable(id);
    refresh();
}

void TabMeja::deleteTable(int id)
{
    // The record is loaded again by id, so the name asked about and the record removed come from
    // this load.
    std::unique_ptr<EntityMeja> table =
        RecordAccess::load<EntityMeja>(this, m_business, BusinessMeja::DELETE_MEJA, id);
    if (!table)
        return;
    const QString question = tr("Are you sure you want to delete this table: %1 ?").arg(table->getNama());
    // The && short-circuit calls remove only after a Yes; any other answer skips this table, and a
    // failed remove shows the business's error while the loop goes on.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(table.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabMeja::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so its " Items" suffix follows the new language; with no model the
    // label is left as it is.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
