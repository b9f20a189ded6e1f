/*
 * Stores the grants that user groups hold on permissions, and answers access checks. loadAccess
 * must run for the logged-in user before the static checks are used: it copies each grant of the
 * user's group into the app context, keyed by module name, and keeps each permission's name under
 * the module name plus the key. hasAccess and checkAccess read only that context, while setAccess
 * and raisesOwnGroup read the stored row first.
 */
#include "businessuseraccess.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "datamapperaccess.h"
#include "entityaccess.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "entityuser.h"
#include "entityusergroup.h"

#include <memory>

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
    // Refused before any read, with the error filed under insert.
    if (!group || !permission) {
        addError(QStringLiteral("insert"), tr("A grant needs a user group and a permission."));
        return false;
    }
    // Both rows die here, so storing grants leaves nothing behind.
    const std::unique_ptr<EntityAccess> existing(
        m_mapper->findByGroupAndPermission(group->getId(), permission->getId()));
    // An existing row is updated in place, so this path keeps a single row per group and
    // permission.
    if (existing) {
        existing->setGrant(grant);
        return update(existing.get());
    }
    // No parent: the installer calls this from its worker thread, where this
    // object (a GUI-thread object) cannot be one.
    EntityAccess access;
    access.setGroup(group);
    access.setPermission(permission);
    access.setGrant(grant);
    return insert(&access);
}

EntityAccess *BusinessUserAccess::getAccess(int permissionId, int groupId)
{
    return m_mapper->findByGroupAndPermission(groupId, permissionId);
}

namespace {

// NONE, and any value that is no grant, allows least.
int rank(int grant)
{
    // Ranks ALL above OWNER above everything else. For example, OWNER to ALL goes from 1 to 2 and
    // raises the grant, while ALL to OWNER does not.
    if (grant == EntityAccess::ALL)
        return 2;
    if (grant == EntityAccess::OWNER)
        return 1;
    return 0;
}

}

bool BusinessUserAccess::raisesOwnGroup(EntityUserGroup *group, EntityPermission *permission, int grant)
{
    const EntityUser *user = AppContext::instance()->getUser();
    // Groups are compared by id, so a different object for the same group still counts as the
    // user's own.
    if (!user || !user->getGroup() || !group || !permission || group->getId() != user->getGroup()->getId())
        return false;
    EntityAccess *stored = m_mapper->findByGroupAndPermission(group->getId(), permission->getId());
    const int storedGrant = stored ? stored->getGrant() : int(EntityAccess::NONE);
    // The stored row belongs to this method and is freed once its grant has been read.
    delete stored;
    return rank(grant) > rank(storedGrant);
}

QList<EntityAccess *> BusinessUserAccess::getAccessByGroup(int groupId)
{
    return m_mapper->findByGroup(groupId);
}

void BusinessUserAccess::loadAccess(EntityUser *user)
{
    if (!user || !user->getGroup())
        return;
    AppContext *context = AppContext::instance();
    const QList<EntityAccess *> grants = m_mapper->findByGroup(user->getGroup()->getId());
    // A failed read loads nothing; every later check then refuses.
    m_mapper->clearError();
    for (const EntityAccess *access : grants) {
        const EntityPermission *permission = access->getPermission();
        // A grant whose permission or module was not loaded is skipped.
        if (!permission || !permission->getBusiness())
            continue;
        const QString businessName = permission->getBusiness()->getName();
        context->addAccess(businessName, permission->getPermissionKey(), access->getGrant());
        // For example, key 3 of module Stock keeps its name under Stock3, which checkAccess reads
        // back.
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
    // A module may hold several entries: each one with the asked key is tried, and the first that
    // allows wins.
    const QList<QPair<int, int>> entries = grants->values(businessName);
    for (const QPair<int, int> &entry : entries) {
        if (entry.first != permissionKey)
            continue;
        if (entry.second == EntityAccess::ALL)
            return true;
        // Any grant other than ALL or OWNER, NONE included, is skipped, so a NONE entry refuses
        // just as a missing entry does.
        if (entry.second != EntityAccess::OWNER)
            continue;
        // A record written without a logged-in user (-9999) is nobody's own.
        if (!entity)
            return true;
        if (entity->getCreatedBy() != HYXEntity::NoValue && entity->getCreatedBy() == user->getId())
            return true;
    }
    return false;
}

bool BusinessUserAccess::checkAccess(const QString &businessName, int permissionKey, HYXEntity *entity)
{
    if (hasAccess(businessName, permissionKey, entity))
        return true;
    // The label joins the module and the permission's stored name, for example Stock.Update; if no
    // name was loaded it ends in a bare dot.
    const QString label = businessName + QLatin1Char('.')
        + AppContext::instance()->getPermissionName(businessName + QString::number(permissionKey));
    AppMessageBox::critical(nullptr, tr("Error"), tr("You don't have access.\r\nRequired permission: %1").arg(label));
    return false;
}
