/*
 * Shows permissions with their id, name and the grant one user group holds on each. The permission
 * rows come in through the constructor. The grant column is not stored; grantText looks it up in
 * BusinessUserAccess for the permission id and m_groupId each time the cell is drawn.
 */
#include "tablemodeluseraccess.h"

#include "appbusinessregistry.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entitypermission.h"

TableModelUserAccess::TableModelUserAccess(const QList<EntityPermission *> &permissions, QObject *parent)
    : HYXEntityModel(parent)
{
    setEntities(QList<HYXEntity *>(permissions.begin(), permissions.end()));
    // Fetched once and reused for every cell lookup.
    m_access = AppBusinessRegistry::instance()->getUserAccess();
    // The headings are placed in the HYXEntityModel translation context, the same one grantText
    // uses for its words.
    addColumn(2, QT_TRANSLATE_NOOP("HYXEntityModel", "ID"));
    addColumn(10, QT_TRANSLATE_NOOP("HYXEntityModel", "Permission Name"));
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
        // The id is also the key used to find the grant in the Access column.
        return QString::number(permission->getId());
    case 1:
        return permission->getPermissionName();
    case 2:
        return grantText(permission->getId());
    default:
        return QVariant();
    }
}

// Read afresh on every paint, so the cell shows what the table holds now.
QString TableModelUserAccess::grantText(int permissionId) const
{
    // A null result means the group has no access row for this permission.
    EntityAccess *grant = m_access->getAccess(permissionId, m_groupId);
    // For example, no row gives NONE and the text "NONE"; a row whose grant is ALL gives "ALL".
    const int type = grant ? grant->getGrant() : int(EntityAccess::NONE);
    if (type == EntityAccess::ALL)
        return HYXEntityModel::tr("ALL");
    if (type == EntityAccess::OWNER)
        return HYXEntityModel::tr("OWNER");
    // Any grant value other than ALL or OWNER also shows as NONE.
    return HYXEntityModel::tr("NONE");
}
