/*
 * Shows one grant's group, module and permission as labels and maps its grant to three radio
 * buttons. setEntity fills the form from the entity, getEntity writes the checked button back into
 * that same entity, and save hands the grant to the user-access logic. That logic refuses a grant
 * that raises the caller's own group before anything is stored.
 */
#include "dialoguseraccess.h"
#include "ui_dialoguseraccess.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "entityusergroup.h"

DialogUserAccess::DialogUserAccess(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogUserAccess)
{
    ui->setupUi(this);
}

DialogUserAccess::~DialogUserAccess()
{
    delete ui;
}

bool DialogUserAccess::validate()
{
    return true;
}

void DialogUserAccess::setEntity(HYXEntity *entity)
{
    // When takeEntity returns false, the labels and buttons stay as they were.
    if (!takeEntity(m_entity, entity))
        return;
    EntityUserGroup *group = m_entity->getGroup();
    EntityPermission *permission = m_entity->getPermission();
    // With no permission, or a permission without a module, the module label is left empty instead
    // of failing.
    EntityBusiness *business = permission ? permission->getBusiness() : nullptr;
    ui->lblGroup->setText(group ? group->getGroupName() : QString());
    ui->lblBusiness->setText(business ? business->getName() : QString());
    ui->lblPermission->setText(permission ? permission->getPermissionName() : QString());
    const int grant = m_entity->getGrant();
    // Any grant other than ALL or OWNER checks None, including stored values outside the enum.
    if (grant == EntityAccess::ALL)
        ui->rbAll->setChecked(true);
    else if (grant == EntityAccess::OWNER)
        ui->rbOwner->setChecked(true);
    else
        ui->rbNone->setChecked(true);
}

HYXEntity *DialogUserAccess::getEntity()
{
    if (!m_entity)
        return nullptr;
    // If no button is checked, the grant keeps the value it had.
    if (ui->rbAll->isChecked())
        m_entity->setGrant(EntityAccess::ALL);
    else if (ui->rbNone->isChecked())
        m_entity->setGrant(EntityAccess::NONE);
    else if (ui->rbOwner->isChecked())
        m_entity->setGrant(EntityAccess::OWNER);
    return m_entity;
}

bool DialogUserAccess::save()
{
    auto grant = static_cast<EntityAccess *>(getEntity());
    if (!grant)
        return false;
    BusinessUserAccess *access = AppBusinessRegistry::instance()->getUserAccess();
    // This check runs before setAccess, so a raise of the caller's own group stores nothing.
    if (access->raisesOwnGroup(grant->getGroup(), grant->getPermission(), grant->getGrant())) {
        AppMessageBox::critical(this, tr("Error"), tr("You can not raise the rights of your own user group."));
        return false;
    }
    if (access->setAccess(grant->getGroup(), grant->getPermission(), grant->getGrant()))
        return true;
    AppMessageBox::critical(this, tr("Error"), access->errorString());
    return false;
}

void DialogUserAccess::retranslate()
{
    ui->retranslateUi(this);
}
