/*
 * Lists employees in a table with filter, search, add, edit and delete. refresh is the one path
 * that fills the view: it queries the employee business with the lower-cased filter, swaps in a
 * new TableModelEmployee and updates the count. Add, edit and delete each end in a refresh. Edit
 * and delete work by record id and reload each employee with the needed right through RecordAccess
 * before the form opens or the question is asked.
 */
#include "tabemployee.h"
#include "ui_tabemployee.h"

#include "appmessagebox.h"
#include "businessemployee.h"
#include "businessuseraccess.h"
#include "dialogemployee.h"
#include "entityemployee.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelemployee.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabEmployee::TabEmployee(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabEmployee)
    , m_business(PosBusinessRegistry::instance()->getEmployee())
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

TabEmployee::~TabEmployee()
{
    // The model has this tab as parent, but it is cleared and deleted here the same way refresh
    // replaces it, before ui goes.
    dropModel();
    delete ui;
}

void TabEmployee::refresh()
{
    // The filter text is lower-cased before the query, e.g. "ABC" is sent as "abc".
    const QList<EntityEmployee *> employees = m_business->findAll(ui->txtFilter->text().toLower());
    // The error is shown, yet the returned list still replaces the old one.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the query, so its rows stay on screen while findAll runs
    // and while an error box is open.
    dropModel();
    m_model = new TableModelEmployee(employees, this);
    setupTableView(ui->tbl, m_model);
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setFocus();
    // Counts the rows just loaded, e.g. 3 employees read "3 Items".
    ui->lblCount->setText(QString::number(employees.size()) + tr(" Items"));
}

void TabEmployee::dropModel()
{
    // Null-guarded, so the first refresh does nothing here; m_model goes back to null so
    // retranslate can tell there is no list.
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabEmployee::on_btnSearch_clicked()
{
    refresh();
}

void TabEmployee::on_btnRefresh_clicked()
{
    refresh();
}

void TabEmployee::on_btnClose_clicked()
{
    closeTab();
}

void TabEmployee::on_btnAdd_clicked()
{
    // Without the add right no form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessEmployee::TAMBAH_EMPLOYEE, nullptr))
        return;
    DialogEmployee dialog(nullptr);
    // The form stores the employee itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabEmployee::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        editEmployee(id);
}

void TabEmployee::editEmployee(int id)
{
    std::unique_ptr<EntityEmployee> employee =
        RecordAccess::load<EntityEmployee>(this, m_business, BusinessEmployee::UPDATE_EMPLOYEE, id);
    // A null result ends this edit without a form; any other selected ids still run.
    if (!employee)
        return;
    DialogEmployee dialog(nullptr);
    // release hands the record to the dialog, and the unique_ptr no longer frees it.
    dialog.setEntity(employee.release());
    dialog.exec();
    // Reloads whether the form was accepted or cancelled.
    refresh();
}

void TabEmployee::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    // Each id is confirmed and removed on its own, and the list is reloaded once after the last.
    for (int id : ids)
        deleteEmployee(id);
    refresh();
}

void TabEmployee::deleteEmployee(int id)
{
    // The record is loaded again by id, so the name asked about and the record removed come from
    // this load and not from the model's rows.
    std::unique_ptr<EntityEmployee> employee =
        RecordAccess::load<EntityEmployee>(this, m_business, BusinessEmployee::DELETE_EMPLOYEE, id);
    if (!employee)
        return;
    const QString question = tr("Are you sure you want to delete this employee: %1 ?").arg(employee->getNama());
    // The && short-circuit calls remove only after a Yes; any other answer skips this employee,
    // and a failed remove shows the business's error while the loop goes on.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(employee.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabEmployee::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so its " Items" suffix follows the new language; with no model the
    // label is left as it is.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
