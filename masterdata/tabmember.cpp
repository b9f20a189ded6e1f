/*
 * Lists members in a table with filter, search, add, edit and delete. refresh is the one path that
 * fills the view: it queries the member business with the lower-cased filter, swaps in a new
 * TableModelMember and updates the count. Add, edit and delete each end in a refresh. Edit and
 * delete work by record id and reload each member with the needed right through RecordAccess
 * before the form opens or the question is asked.
 */
#include "tabmember.h"
#include "ui_tabmember.h"

#include "appmessagebox.h"
#include "businessmember.h"
#include "businessuseraccess.h"
#include "dialogmember.h"
#include "entitymember.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelmember.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabMember::TabMember(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabMember)
    , m_business(PosBusinessRegistry::instance()->getMember())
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

TabMember::~TabMember()
{
    // The model has this tab as parent, but it is cleared and deleted here the same way refresh
    // replaces it, before ui goes.
    dropModel();
    delete ui;
}

void TabMember::refresh()
{
    // The filter text is lower-cased before the query, e.g. "ABC" is sent as "abc".
    const QList<EntityMember *> members = m_business->findAll(ui->txtFilter->text().toLower());
    // The error is shown, yet the returned list still replaces the old one.
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the query, so its rows stay on screen while findAll runs
    // and while an error box is open.
    dropModel();
    m_model = new TableModelMember(members, this);
    setupTableView(ui->tbl, m_model);
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setFocus();
    // Counts the rows just loaded, e.g. 40 members read "40 Items".
    ui->lblCount->setText(QString::number(members.size()) + tr(" Items"));
}

void TabMember::dropModel()
{
    // Null-guarded, so the first refresh does nothing here; m_model goes back to null so
    // retranslate can tell there is no list.
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabMember::on_btnSearch_clicked()
{
    refresh();
}

void TabMember::on_btnRefresh_clicked()
{
    refresh();
}

void TabMember::on_btnClose_clicked()
{
    closeTab();
}

void TabMember::on_btnAdd_clicked()
{
    // Without the add right no form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessMember::TAMBAH_MEMBER, nullptr))
        return;
    DialogMember dialog(nullptr);
    // The form stores the member itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabMember::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    for (int id : ids)
        editMember(id);
}

void TabMember::editMember(int id)
{
    std::unique_ptr<EntityMember> member =
        RecordAccess::load<EntityMember>(this, m_business, BusinessMember::UPDATE_MEMBER, id);
    // A null result ends this edit without a form; any other selected ids still run.
    if (!member)
        return;
    DialogMember dialog(nullptr);
    // release hands the record to the dialog, and the unique_ptr no longer frees it.
    dialog.setEntity(member.release());
    dialog.exec();
    // Reloads whether the form was accepted or cancelled.
    refresh();
}

void TabMember::on_btnDelete_clicked()
{
    const QList<int> ids = selectedIds(ui->tbl, m_model);
    // Each id is confirmed and removed on its own, and the list is reloaded once after the last.
    for (int id : ids)
        deleteMember(id);
    refresh();
}

void TabMember::deleteMember(int id)
{
    // The record is loaded again by id, so the name asked about and the record removed come from
    // this load and not from the model's rows.
    std::unique_ptr<EntityMember> member =
        RecordAccess::load<EntityMember>(this, m_business, BusinessMember::DELETE_MEMBER, id);
    if (!member)
        return;
    const QString question = tr("Are you sure you want to delete this member: %1 ?").arg(member->getNama());
    // Any answer but Yes skips this member and goes on to the next id.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failed remove shows the business's error; the loop still goes on to the next id.
    if (!m_business->remove(member.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabMember::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so its " Items" suffix follows the new language; with no model the
    // label is left as it is.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
