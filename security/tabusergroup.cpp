/*
 * Runs the user groups list. It works like the users tab: refresh rebuilds the model from the
 * filter box, and add, edit and delete check the screen permission first. Edit and delete reload
 * each record under the per-record check before DialogUserGroup opens or the delete question is
 * asked. Unlike the users tab, the filter is lower-cased and the old model is dropped before the
 * search runs.
 */
#include "tabusergroup.h"
#include "ui_tabusergroup.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businessusergroup.h"
#include "businessuseraccess.h"
#include "recordaccess.h"
#include "dialogusergroup.h"
#include "entityusergroup.h"
#include "usergrouptablemodel.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

TabUserGroup::TabUserGroup(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabUserGroup)
    , m_business(AppBusinessRegistry::instance()->getUserGroup())
{
    ui->setupUi(this);
    refresh();
    // Moves focus from the table, where refresh leaves it, to the filter once the event loop has
    // run.
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
}

TabUserGroup::~TabUserGroup()
{
    if (m_model)
        m_model->clear();
    delete m_model;
    delete ui;
}

void TabUserGroup::refresh()
{
    // Lower-cased because DataMapperUserGroup::search expects a lower-cased or empty filter;
    // typing "ADM" searches for "adm".
    const QString filter = ui->txtFilter->text().toLower();
    // The old model is freed before the search, so the table has no model while findAll runs.
    dropModel();
    const QList<EntityUserGroup *> groups = m_business->findAll(filter);
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = new UserGroupTableModel(groups, this);
    setupTableView(ui->tblUserGroup, m_model);
    ui->tblUserGroup->setFocus();
    // The count shows the number of groups fetched, including 0 for an empty result.
    ui->lblCount->setText(QString::number(groups.size()) + tr(" Items"));
}

void TabUserGroup::dropModel()
{
    if (!m_model)
        return;
    m_model->clear();
    delete m_model;
    m_model = nullptr;
}

void TabUserGroup::on_btnSearch_clicked()
{
    refresh();
}

void TabUserGroup::on_btnRefresh_clicked()
{
    refresh();
}

void TabUserGroup::on_btnClose_clicked()
{
    closeTab();
}

void TabUserGroup::on_btnAdd_clicked()
{
    // Passing nullptr checks the right for the screen as a whole, before any form opens.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUserGroup::CREATE_USER_GROUP, nullptr))
        return;
    DialogUserGroup dialog(nullptr);
    // The form stores the group itself and stays open until that succeeds.
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabUserGroup::on_btnEdit_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUserGroup::UPDATE_USER_GROUP, nullptr))
        return;
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedIds(ui->tblUserGroup, m_model);
    for (int id : ids)
        editGroup(id);
}

void TabUserGroup::editGroup(int id)
{
    // An OWNER grant covers only the records this user created.
    std::unique_ptr<EntityUserGroup> group = RecordAccess::load<EntityUserGroup>(this, m_business, BusinessUserGroup::UPDATE_USER_GROUP, id);
    if (!group)
        return;
    DialogUserGroup dialog(nullptr);
    // release() keeps the unique_ptr from deleting the group the dialog now works on.
    dialog.setEntity(group.release());
    dialog.exec();
    refresh();
}

void TabUserGroup::on_btnDelete_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessUserGroup::DELETE_USER_GROUP, nullptr))
        return;
    const QList<int> ids = selectedIds(ui->tblUserGroup, m_model);
    for (int id : ids)
        deleteGroup(id);
    // One refresh after the whole batch; deleteGroup does not refresh itself.
    refresh();
}

void TabUserGroup::deleteGroup(int id)
{
    std::unique_ptr<EntityUserGroup> group = RecordAccess::load<EntityUserGroup>(this, m_business, BusinessUserGroup::DELETE_USER_GROUP, id);
    if (!group)
        return;
    const QString question = tr("Are you sure, you want to delete user group: %1").arg(group->getGroupName())
                             + QLatin1Char('?');
    // The group is removed only on Yes; a failed remove shows the business object's error text.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
        && !m_business->remove(group.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}


void TabUserGroup::retranslate()
{
    ui->retranslateUi(this);
    // Rebuilds the count so its translated " Items" suffix follows the new language.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
