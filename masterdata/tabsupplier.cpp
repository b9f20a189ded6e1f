/*
 * Lists suppliers in a table with filter, search, add, edit and delete. refresh is the one path
 * that fills the view: it queries the supplier business with the lower-cased filter, swaps in a
 * new TableModelSupplier and updates the count. Add, edit and delete each end in a refresh. Edit
 * and delete work by record id and reload each supplier with the needed right through RecordAccess
 * before the form opens or the question is asked.
 */
#include "tabsupplier.h"
#include "ui_tabsupplier.h"

#include "appmessagebox.h"
#include "businesssupplier.h"
#include "businessuseraccess.h"
#include "dialogsupplier.h"
#include "entitysupplier.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelsupplier.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabSupplier::TabSupplier(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabSupplier)
    , m_business(PosBusinessRegistry::instance()->getSupplier())
{
    ui->setupUi(this);
    // The table is filled during construction; refresh leaves focus on the table.
    refresh();
    // Deferred to the event loop so the filter takes focus back after refresh put it on the table.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // Ctrl+F returns to the filter from anywhere in the tab's window.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabSupplier::~TabSupplier()
{
    // The model has this tab as parent, but it is cleared and deleted here the same way refresh
    // replaces it, before ui goes.
    dropModel();
    delete ui;
}

void TabSupplier::refresh()
{
    // The filter text is lower-cased before the query, e.g. "ABC" is sent as "abc".
    const QList<EntitySupplier *> suppliers = m_business->findAll(ui->txtFilter->text().toLower());
    // The error is shown, yet the returned list still replaces the old one.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the query, so its rows stay on screen while findAll runs
    // and while an error box is open.
    dropModel();
    m_model = new TableModelSupplier(suppliers, this);
    setupTableView(ui->tbl, m_model);
    // Column 2 is Name in TableModelSupplier's column order, widened to 200 pixels.
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setFocus();
    // Counts the rows just loaded, e.g. 8 suppliers read "8 Items".
    ui->lblCount->setText(QString::number(suppliers.size()) + tr(" Items"));
}

void TabSupplier::dropModel()
{
    // Null-guarded, so the first refresh does nothing here; m_model goes back to null so
    // retranslate can tell there is no list.
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabSupplier::on_btnSearch_clicked()
{
    refresh();
}

void TabSupplier::on_btnRefresh_clicked()
{
    refresh();
}

void TabSupplier::on_btnClose_clicked()
{
    closeTab();
}

void TabSupplier::on_btnAdd_clicked()
{
    // Without the add right no form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessSupplier::TAMBAH_SUPPLIER, nullptr))
        return;
    DialogSupplier dialog(nullptr);
    // The form stores the supplier itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabSupplier::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        editSupplier(id);
}

void TabSupplier::editSupplier(int id)
{
    std::unique_ptr<EntitySupplier> supplier =
        RecordAccess::load<EntitySupplier>(this, m_business, BusinessSupplier::UPDATE_SUPPLIER, id);
    // A null result ends this edit without a form; any other selected ids still run.
    if (!supplier)
        return;
    DialogSupplier dialog(nullptr);
    // release hands the record to the dialog, and the unique_ptr no longer frees it.
    dialog.setEntity(supplier.release());
    dialog.exec();
    // Reloads whether the form was accepted or cancelled.
    refresh();
}

void TabSupplier::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    // Each id is confirmed and removed on its own, and the list is reloaded once after the last.
    for (int id : ids)
        deleteSupplier(id);
    refresh();
}

void TabSupplier::deleteSupplier(int id)
{
    // The record is loaded again by id, so the name asked about and the record removed come from
    // this load and not from the model's rows.
    std::unique_ptr<EntitySupplier> supplier =
        RecordAccess::load<EntitySupplier>(this, m_business, BusinessSupplier::DELETE_SUPPLIER, id);
    if (!supplier)
        return;
    const QString question = tr("Are you sure you want to delete this supplier: %1 ?").arg(supplier->getNama());
    // Any answer but Yes skips this supplier and goes on to the next id.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failed remove shows the business's error; the loop still goes on to the next id.
    if (!m_business->remove(supplier.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabSupplier::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so its " Items" suffix follows the new language; with no model the
    // label is left as it is.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
