/*
 * Runs the users list. refresh loads users matching the filter box into a new TableModelUser,
 * replacing the old model through dropModel. Add, edit and delete first check the screen-wide
 * permission through BusinessUserAccess. Edit and delete then reload each selected id through
 * RecordAccess, which applies the per-record check, before opening DialogUser or asking for
 * confirmation. Edits refresh after every form, and deletes refresh once at the end.
 */
#include "tabuser.h"
#include "ui_tabuser.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "recordaccess.h"
#include "dialoguser.h"
#include "entityuser.h"
#include "tablemodeluser.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabUser::TabUser(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabUser)
    , m_business(AppBusinessRegistry::instance()->getUser())
{
    ui->setupUi(this);
    // refresh gives focus to the table, so the zero-delay timer moves it to the filter after
    // construction and after the first event-loop pass.
    refresh();
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    // WindowShortcut makes Ctrl+F reach the filter from anywhere in the window, not only when this
    // tab has focus.
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabUser::~TabUser()
{
    // Cleared before deletion, the same order dropModel keeps on each refresh.
    if (m_model)
        m_model->clear();
    delete m_model;
    delete ui;
}

void TabUser::refresh()
{
    // The filter goes to the business object exactly as typed, with its case unchanged.
    const QList<EntityUser *> users = m_business->findAll(ui->txtFilter->text());
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // The old model is dropped only after the new list has been fetched, just before the new one
    // is built.
    dropModel();
    m_model = new TableModelUser(users, this);
    setupTableView(ui->tblUser, m_model);
    ui->tblUser->setFocus();
    // Counts the list that was fetched; if it is empty, the label shows 0.
    ui->lblCount->setText(QString::number(users.size()) + tr(" Items"));
}

void TabUser::dropModel()
{
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabUser::on_btnSearch_clicked()
{
    refresh();
}

void TabUser::on_btnRefresh_clicked()
{
    refresh();
}

void TabUser::on_btnClose_clicked()
{
    closeTab();
}

void TabUser::on_btnAdd_2_clicked()
{
    // The null third argument makes this a check on the screen, not on any one record.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUser::CREATE_USER, nullptr))
        return;
    DialogUser dialog(nullptr);
    // The form stores the user itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabUser::on_btnEdit_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUser::UPDATE_USER, nullptr))
        return;
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tblUser, m_model);
    for (int id : ids)
        editUser(id);
}

void TabUser::editUser(int id)
{
    // An OWNER grant covers only the records this user created.
    std::unique_ptr<EntityUser> user = RecordAccess::load<EntityUser>(this, m_business, BusinessUser::UPDATE_USER, id);
    if (!user)
        return;
    DialogUser dialog(nullptr);
    dialog.setEntity(user.release());
    dialog.exec();
    refresh();
}

void TabUser::on_btnDelete_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUser::DELETE_USER, nullptr))
        return;
    const QList<int> ids = selectedIds(ui->tblUser, m_model);
    for (int id : ids)
        deleteUser(id);
    // A single refresh after all deletions, so the ids collected above stay the only reference to
    // the selection.
    refresh();
}

void TabUser::deleteUser(int id)
{
    // Loads a fresh copy under DELETE_USER, so an OWNER grant lets a user delete only the records
    // they created; on refusal or failure the id is skipped.
    std::unique_ptr<EntityUser> user = RecordAccess::load<EntityUser>(this, m_business, BusinessUser::DELETE_USER, id);
    if (!user)
        return;
    const QString question = tr("Are you sure, you want to delete user: %1").arg(user->getUserName())
                             + QLatin1Char('?');
    // remove is called only after Yes; the loaded user is freed when the unique_ptr goes out of
    // scope in every case.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(user.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}


void TabUser::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt from the model because the " Items" suffix is translated text.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
