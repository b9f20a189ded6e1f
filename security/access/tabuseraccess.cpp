/*
 * Lets an administrator pick a user group in a combo box and a module in a list, then shows that
 * module's permissions with the group's grants in a table. Each change of group or module, each
 * Refresh and each edit builds a new table model from the database. The group and module lists are
 * refilled with signals blocked, and the earlier choice is reselected by id. Editing opens one
 * DialogUserAccess per selected permission, after an access check on the user-access module.
 */
#include "tabuseraccess.h"
#include "ui_tabuseraccess.h"

#include "accesscheck.h"
#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businesspermission.h"
#include "businessuseraccess.h"
#include "businessusergroup.h"
#include "dialoguseraccess.h"
#include "entityaccess.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "entityusergroup.h"
#include "tablemodeluseraccess.h"

#include <QHeaderView>
#include <QListWidgetItem>
#include <QSignalBlocker>

TabUserAccess::TabUserAccess(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabUserAccess)
{
    ui->setupUi(this);
    AppBusinessRegistry *registry = AppBusinessRegistry::instance();
    // These business objects come from the registry and are not deleted by this tab.
    m_permission = registry->getPermission();
    m_userGroup = registry->getUserGroup();
    m_userAccess = registry->getUserAccess();
    // The order matters: permissions are read for the chosen module, and their grants for the
    // group in the combo, so both lists are filled first.
    loadGroups();
    loadBusinesses();
    loadPermissions();
}

TabUserAccess::~TabUserAccess()
{
    delete ui;
}

void TabUserAccess::on_lvBusiness_itemSelectionChanged()
{
    loadPermissions();
}

void TabUserAccess::on_btnClose_clicked()
{
    closeTab();
}

void TabUserAccess::on_cbGroup_currentIndexChanged(int)
{
    // The module list is rebuilt with its chosen module kept, then the table is reloaded for the
    // new group.
    loadBusinesses();
    loadPermissions();
}

void TabUserAccess::on_btnRefresh_clicked()
{
    loadGroups();
    loadBusinesses();
    loadPermissions();
}

void TabUserAccess::on_btnEdit_clicked()
{
    // This first check passes no entity; editGrant checks again with each row's grant.
    if (!AccessCheck::allows(m_userAccess->getName(), BusinessUserAccess::UPDATE_USER_ACCESS))
        return;
    // Without a group there is nothing a grant could belong to.
    const int groupId = currentGroupId();
    if (groupId <= 0 || !m_model)
        return;
    // Ids, not rows: every stored grant reloads the table and frees its rows.
    const QList<int> ids = selectedIds(ui->tblPermission, m_model);
    bool changed = false;
    for (int id : ids) {
        if (editGrant(id, groupId))
            changed = true;
        // The table reloads after every dialog, stored or not, so the next dialog and the table
        // see current grants.
        loadPermissions();
    }
    if (changed)
        AppMessageBox::information(this, tr("Info"), tr("The change takes effect when the program is started again."),
                                   QMessageBox::Ok);
}

bool TabUserAccess::editGrant(int permissionId, int groupId)
{
    // Null when the group has no grant row for that permission.
    EntityAccess *grant = m_userAccess->getAccess(permissionId, groupId);
    // A grant row is a record like any other: an OWNER grant may change only
    // the rows its holder created. A row not stored yet is nobody's, so only
    // an ALL grant may add it.
    EntityAccess unstored;
    if (!AccessCheck::allows(m_userAccess->getName(), BusinessUserAccess::UPDATE_USER_ACCESS,
                             grant ? grant : &unstored)) {
        delete grant;
        return false;
    }
    if (!grant) {
        // Parented to the tab, so it is freed along with it.
        grant = new EntityAccess(this);
        // Read for this grant alone; they go with it.
        auto group = static_cast<EntityUserGroup *>(m_userGroup->find(groupId));
        auto permission = static_cast<EntityPermission *>(m_permission->find(permissionId));
        // Either read may give null. The grant then carries a null group or permission, which
        // setAccess refuses with an error.
        for (QObject *part : {static_cast<QObject *>(group), static_cast<QObject *>(permission)}) {
            if (part)
                part->setParent(grant);
        }
        grant->setGroup(group);
        grant->setPermission(permission);
        grant->setGrant(EntityAccess::NONE);
    }
    DialogUserAccess dialog;
    dialog.setEntity(grant);
    // A dialog closed with OK that still recorded errors does not count as stored.
    return dialog.exec() == QDialog::Accepted && !dialog.hasErrors();
}

void TabUserAccess::loadGroups()
{
    const int current = currentGroupId();
    const QList<EntityUserGroup *> groups = m_userGroup->findAll(QString());
    // Errors are shown but do not stop the refill; the combo then holds whatever groups were read.
    if (m_userGroup->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_userGroup->errorString());
    // Blocked so that clearing and refilling do not fire on_cbGroup_currentIndexChanged and reload
    // midway.
    const QSignalBlocker blocker(ui->cbGroup);
    ui->cbGroup->clear();
    for (EntityUserGroup *group : groups)
        ui->cbGroup->addItem(group->getGroupName(), group->getId());
    // The combo copies each name and id, so the loaded groups are freed at once.
    qDeleteAll(groups);
    // A refresh keeps the group the user was looking at.
    const int index = ui->cbGroup->findData(current);
    // If the earlier group is gone, the combo keeps the index set while refilling, which is the
    // first group when any exist.
    if (index >= 0)
        ui->cbGroup->setCurrentIndex(index);
}

void TabUserAccess::loadBusinesses()
{
    QListWidgetItem *currentItem = ui->lvBusiness->currentItem();
    const int current = currentItem ? currentItem->data(Qt::UserRole).toInt() : 0;
    const QList<EntityBusiness *> businesses = m_permission->getAllBusiness();
    if (m_permission->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_permission->errorString());
    const QSignalBlocker blocker(ui->lvBusiness);
    ui->lvBusiness->clear();
    for (EntityBusiness *business : businesses) {
        auto item = new QListWidgetItem(business->getName(), ui->lvBusiness);
        item->setData(Qt::UserRole, business->getId());
        // Keep the chosen module, so the table follows a change of group.
        if (business->getId() == current)
            ui->lvBusiness->setCurrentItem(item);
    }
    // The list items copy each name and id, so the modules are freed here.
    qDeleteAll(businesses);
}

void TabUserAccess::loadPermissions()
{
    // With no module chosen, the table keeps whatever model it had.
    if (QListWidgetItem *item = ui->lvBusiness->currentItem()) {
        const int businessId = item->data(Qt::UserRole).toInt();
        const QList<EntityPermission *> permissions = m_permission->getPermissionByBusiness(businessId);
        if (m_permission->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_permission->errorString());
        // m_model is a QPointer, so it reads null once the model it points to is destroyed.
        m_model = new TableModelUserAccess(permissions, this);
        m_model->setGroupId(currentGroupId());
        showModel(ui->tblPermission, m_model);
        ui->lblCount->setText(QString::number(permissions.size()) + tr(" Items"));
    }
    ui->tblPermission->setColumnWidth(1, 200);
    ui->tblPermission->setFocus(Qt::OtherFocusReason);
}

int TabUserAccess::currentGroupId() const
{
    const QVariant id = ui->cbGroup->currentData();
    // An empty combo has no current data, which gives 0; on_btnEdit_clicked treats 0 as no group.
    return id.isValid() ? id.toInt() : 0;
}

void TabUserAccess::retranslate()
{
    ui->retranslateUi(this);
    // The count is rebuilt so " Items" appears in the new language; m_model is null until a module
    // has been shown.
    if (m_model)
        ui->lblCount->setText(QString::number(m_model->rowCount()) + tr(" Items"));
}
