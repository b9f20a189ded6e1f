/*
 * Lists a module's permissions with one group's grant beside each. The constructor takes the
 * permission rows as the model's entities. setGroupId reads that group's grants once into a hash
 * keyed by permission id. data then answers every cell from the rows and that hash, never from the
 * database.
 */
#include "tablemodeluseraccess.h"

#include "appbusinessregistry.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entitypermission.h"
#include "hyxdatamapper.h"

TableModelUserAccess::TableModelUserAccess(const QList<EntityPermission *> &permissions, QObject *parent)
    : HYXEntityModel(parent)
{
    // The permission pointers are converted to HYXEntity pointers so the base model can hold them.
    setEntities(QList<HYXEntity *>(permissions.begin(), permissions.end()));
    m_access = AppBusinessRegistry::instance()->getUserAccess();
    addColumn(2, QT_TRANSLATE_NOOP("HYXEntityModel", "ID"));
    addNameColumn(QT_TRANSLATE_NOOP("HYXEntityModel", "Permission Name"));
    addColumn(10, QT_TRANSLATE_NOOP("HYXEntityModel", "Access"));
}

QVariant TableModelUserAccess::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    auto permission = static_cast<EntityPermission *>(entityAt(index.row()));
    if (!permission)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(permission->getId());
    case 1:
        return permission->getPermissionName();
    case 2:
        // Before setGroupId runs, the hash is empty and every row shows NONE.
        return grantText(permission->getId());
    default:
        return QVariant();
    }
}

void TableModelUserAccess::setGroupId(int groupId)
{
    m_groupId = groupId;
    m_grants.clear();
    // Once per fill: the screen builds a new model whenever the grants may
    // have changed (another group or module, a stored grant, Refresh).
    const QList<EntityAccess *> grants = m_access->getAccessByGroup(groupId);
    for (EntityAccess *grant : grants) {
        // A grant whose permission did not load is dropped. For a repeated permission id, the
        // later grant replaces the earlier one in the hash.
        if (const EntityPermission *permission = grant->getPermission())
            m_grants.insert(permission->getId(), grant->getGrant());
        // The model keeps only the integer, so each loaded grant is freed here.
        delete grant;
    }
    // A failed read shows every grant as NONE, as a missing row does.
    m_access->getDataMapper()->clearError();
}

QString TableModelUserAccess::grantText(int permissionId) const
{
    // Any stored value other than ALL or OWNER also reads as NONE.
    const int type = m_grants.value(permissionId, EntityAccess::NONE);
    if (type == EntityAccess::ALL)
        return HYXEntityModel::tr("ALL");
    if (type == EntityAccess::OWNER)
        return HYXEntityModel::tr("OWNER");
    return HYXEntityModel::tr("NONE");
}
