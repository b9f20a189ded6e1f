/*
 * Lists bank accounts in a table with filter, search, add, edit and delete. refresh is the one
 * path that fills the view: it queries the bank business with the lower-cased filter, swaps in a
 * new TableModelBank and updates the count. Add, edit and delete each end in a refresh. Edit and
 * delete work by record id and reload each account with the needed right through RecordAccess
 * before the form opens or the question is asked.
 */
#include "tabbank.h"
#include "ui_tabbank.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "businessuseraccess.h"
#include "dialogbank.h"
#include "entitybank.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelbank.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabBank::TabBank(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabBank)
    , m_business(PosBusinessRegistry::instance()->getBank())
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

TabBank::~TabBank()
{
    // The model has this tab as parent, but it is cleared and deleted here the same way refresh
    // replaces it, before ui goes.
    dropModel();
    delete ui;
}

void TabBank::refresh()
{
    // The filter is read and lower-cased before anything else, e.g. "ABC" becomes "abc".
    const QString filter = ui->txtFilter->text().toLower();
    // Here the old model is dropped before the query, so none of its rows remain while findAll
    // runs or while an error box is open.
    dropModel();
    const QList<EntityBank *> accounts = m_business->findAll(filter);
    // The error is shown, yet the returned list still becomes the new model.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = new TableModelBank(accounts, this);
    setupTableView(ui->tbl, m_model);
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setFocus();
    // Counts the rows just loaded, e.g. 7 accounts read "7 Items".
    ui->lblCount->setText(QString::number(accounts.size()) + tr(" Items"));
}

void TabBank::dropModel()
{
    // Null-guarded, so the first refresh does nothing here; m_model goes back to null so
    // retranslate can tell there is no list.
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabBank::on_btnSearch_clicked()
{
    refresh();
}

void TabBank::on_btnRefresh_clicked()
{
    refresh();
}

void TabBank::on_btnClose_clicked()
{
    closeTab();
}

void TabBank::on_btnAdd_clicked()
{
    // Without the add right no form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessBank::TAMBAH_BANK, nullptr))
        return;
    DialogBank dialog(nullptr);
    // The form stores the account itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabBank::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        editAccount(id);
}

void TabBank::editAccount(int id)
{
    // An OWNER grant covers only the records this user created.
    std::unique_ptr<EntityBank> account
        = RecordAccess::load<EntityBank>(this, m_business, BusinessBank::UPDATE_BANK, id);
    // A null result ends this edit without a form; any other selected ids still run.
    if (!account)
        return;
    DialogBank dialog(nullptr);
    // release hands the account to the dialog, and the unique_ptr no longer frees it.
    dialog.setEntity(account.release());
    dialog.exec();
    // Reloads whether the form was accepted or cancelled.
    refresh();
}

void TabBank::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    // Each id is confirmed and removed on its own, and the list is reloaded once after the last.
    for (int id : ids)
        deleteAccount(id);
    refresh();
}

void TabBank::deleteAccount(int id)
{
    // The account is loaded again by id, so the name asked about and the record removed come from
    // this load and not from the model's rows.
    std::unique_ptr<EntityBank> account
        = RecordAccess::load<EntityBank>(this, m_business, BusinessBank::DELETE_BANK, id);
    if (!account)
        return;
    const QString question = tr("Are you sure you want to delete this account: %1 ?").arg(account->getNama());
    // Any answer but Yes skips this account and goes on to the next id.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failed remove shows the business's error; the loop still goes on to the next id.
    if (!m_business->remove(account.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabBank::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so its " Items" suffix follows the new language; with no model the
    // label is left as it is.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
