/*
 * Business logic for group grants. setAccess updates a stored grant or inserts a new one.
 * loadAccess copies the logged-in user's group grants into AppContext, keyed by module name.
 * hasAccess and checkAccess answer from that copy alone, so a grant changed later counts only once
 * loadAccess runs again.
 */
#include "businessuseraccess.h"

#include "appcontext.h"
#include "appdatamapper.h"
#include "appmessagebox.h"
#include "datamapperaccess.h"
#include "entityaccess.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "entityuser.h"
#include "entityusergroup.h"

BusinessUserAccess::BusinessUserAccess(QObject *parent, DataMapperAccess *mapper, BusinessPermission *permission)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_permission(permission)
{
    setDataMapper(mapper);
    setName(QStringLiteral("User Access"));
}

QString BusinessUserAccess::permissionName(int key) const
{
    // Only UPDATE_USER_ACCESS has a name; any other key gives an empty string.
    switch (static_cast<PERMISSIONS>(key)) {
    case UPDATE_USER_ACCESS:
        return QStringLiteral("Update user access");
    }
    return QString();
}

bool BusinessUserAccess::setAccess(EntityUserGroup *group, EntityPermission *permission, int grant)
{
    if (!group || !permission) {
        addError(QStringLiteral("insert"), tr("A grant needs a user group and a permission."));
        return false;
    }
    // Looked up by group and permission id, so a second call for the same pair changes the stored
    // row instead of adding another.
    if (EntityAccess *existing = m_mapper->findByGroupAndPermission(group->getId(), permission->getId())) {
        existing->setGrant(grant);
        return update(existing);
    }
    // Owned like a loaded grant: the installer calls this from its worker
    // thread, where this object (a GUI-thread object) cannot be a parent.
    auto access = new EntityAccess(AppDataMapper::getEntityParent());
    access->setGroup(group);
    access->setPermission(permission);
    access->setGrant(grant);
    return insert(access);
}

EntityAccess *BusinessUserAccess::getAccess(int permissionId, int groupId)
{
    return m_mapper->findByGroupAndPermission(groupId, permissionId);
}

QList<EntityAccess *> BusinessUserAccess::getAccessByGroup(int groupId)
{
    return m_mapper->findByGroup(groupId);
}

void BusinessUserAccess::loadAccess(EntityUser *user)
{
    // A user without a group adds nothing to the context.
    if (!user || !user->getGroup())
        return;
    AppContext *context = AppContext::instance();
    const QList<EntityAccess *> grants = m_mapper->findByGroup(user->getGroup()->getId());
    // A failed read loads nothing; every later check then refuses.
    m_mapper->clearError();
    for (const EntityAccess *access : grants) {
        const EntityPermission *permission = access->getPermission();
        // These grants are skipped because the context key is the module name, which they lack.
        if (!permission || !permission->getBusiness())
            continue;
        const QString businessName = permission->getBusiness()->getName();
        context->addAccess(businessName, permission->getPermissionKey(), access->getGrant());
        context->setPermissionName(businessName + QString::number(permission->getPermissionKey()),
                                   permission->getPermissionName());
    }
}

bool BusinessUserAccess::hasAccess(const QString &businessName, int permissionKey, HYXEntity *entity)
{
    const AppContext *context = AppContext::instance();
    const EntityUser *user = context->getUser();
    const AppContext::AccessMap *grants = context->getAccessMap();
    // Nobody logged in: nothing is allowed.
    if (!user || !grants)
        return false;
    // A module may hold several entries; the loop returns at the first one for this key that
    // allows.
    const QList<QPair<int, int>> entries = grants->values(businessName);
    for (const QPair<int, int> &entry : entries) {
        if (entry.first != permissionKey)
            continue;
        // ALL allows whatever the entity.
        if (entry.second == EntityAccess::ALL)
            return true;
        // NONE and any unknown grant move on to the next entry, so when no entry allows, the
        // answer is false.
        if (entry.second != EntityAccess::OWNER)
            continue;
        // A record written without a logged-in user (-9999) is nobody's own.
        if (!entity)
            return true;
        // Example: an OWNER grant allows a row created by user 7 only while user 7 is logged in. A
        // row whose creator is HYXEntity::NoValue is refused.
        if (entity->getCreatedBy() != HYXEntity::NoValue && entity->getCreatedBy() == user->getId())
            return true;
    }
    return false;
}

bool BusinessUserAccess::checkAccess(const QString &businessName, int permissionKey, HYXEntity *entity)
{
    if (hasAccess(businessName, permissionKey, entity))
        return true;
    // The label is the module, a dot and the permission name that loadAccess stored under module
    // name plus key.
    const QString label = businessName + QLatin1Char('.')
                          + AppContext::instance()->getPermissionName(businessName + QString::number(permissionKey));
    AppMessageBox::critical(nullptr, tr("Error"), tr("You don't have access.\r\nRequired permission: %1").arg(label));
    return false;
}
