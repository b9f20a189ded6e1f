#include "datamapperaccess.h"

#include "datamapperpermission.h"
#include "datamapperusergroup.h"
#include "entityaccess.h"
#include "hyxmetadatamap.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// An unset or unsaved reference reaches the not-null column as NULL and is
// refused there.
QVariant idOf(const HYXEntity *entity)
{
    if (!entity || entity->getId() == HYXEntity::NoValue)
        return QVariant(QVariant::Int);
    return entity->getId();
}

// The permissions read ahead for the grants being loaded on this thread, by
// id; null when each grant reads its own.
thread_local QHash<int, EntityPermission *> *readAhead = nullptr;

}

DataMapperAccess::DataMapperAccess(QObject *parent, DataMapperPermission *permissionMapper,
                                   DataMapperUserGroup *groupMapper)
    : AppDataMapper(parent)
    , m_permissionMapper(permissionMapper)
    , m_groupMapper(groupMapper)
{
    setName(QStringLiteral("access"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperAccess::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("access"));
    map->addColumn(QStringLiteral("group_id"), QStringLiteral("integer not null"), QStringLiteral("Group.Id"));
    map->addColumn(QStringLiteral("permission_id"), QStringLiteral("integer not null"),
                   QStringLiteral("Permission.Id"));
    map->addColumn(QStringLiteral("grant_type"), QStringLiteral("integer not null"), QStringLiteral("Grant"));
    addJoin(QStringLiteral("Group"), m_groupMapper, QStringLiteral("inner"), QStringLiteral("group_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Permission"), m_permissionMapper, QStringLiteral("inner"), QStringLiteral("permission_id"),
            QStringLiteral("id"));
}

bool DataMapperAccess::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperAccess::createEntity()
{
    return new EntityAccess(getEntityParent());
}

void DataMapperAccess::bindValues(QSqlQuery &query, HYXEntity *entity)
{
    auto access = static_cast<EntityAccess *>(entity);
    query.bindValue(0, idOf(access->getGroup()));
    query.bindValue(1, idOf(access->getPermission()));
    query.bindValue(2, access->getGrant());
}

void DataMapperAccess::bindInsertValues(QSqlQuery &query, HYXEntity *entity)
{
    bindValues(query, entity);
}

void DataMapperAccess::bindUpdateValues(QSqlQuery &query, HYXEntity *entity)
{
    bindValues(query, entity);
}

HYXEntity *DataMapperAccess::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto access = static_cast<EntityAccess *>(entity);
    if (auto group = static_cast<EntityUserGroup *>(m_groupMapper->load(query, m_groupMapper->getTableName())))
        access->setGroup(group);
    // A separate read, so that the permission arrives with its module.
    const int permissionId = value(query, columnAlias(QStringLiteral("permission_id"))).toInt();
    EntityPermission *permission = readAhead ? readAhead->take(permissionId) : nullptr;
    if (permission)
        permission->setParent(entity);
    else
        permission = static_cast<EntityPermission *>(m_permissionMapper->find(permissionId));
    if (permission)
        access->setPermission(permission);
    return entity;
}

EntityAccess *DataMapperAccess::findByGroupAndPermission(int groupId, int permissionId)
{
    return static_cast<EntityAccess *>(
        findFirstWhere(QStringLiteral("group_id=:groupid and permission_id=:permid"),
                       {{QStringLiteral(":groupid"), groupId}, {QStringLiteral(":permid"), permissionId}}, false));
}

QList<EntityAccess *> DataMapperAccess::findByGroup(int groupId)
{
    // The group's permissions with their modules in one read, not one per
    // grant: a login reads every grant of the user's group. Each is handed
    // to its grant; the holder frees any that no grant took.
    QObject holder;
    QHash<int, EntityPermission *> permissions;
    {
        const LoadInto into(&holder);
        const QList<EntityPermission *> read = m_permissionMapper->findByGroup(groupId);
        for (EntityPermission *permission : read)
            permissions.insert(permission->getId(), permission);
    }
    m_permissionMapper->clearError();
    readAhead = &permissions;
    const QList<HYXEntity *> rows =
        findWhere(QStringLiteral("group_id=:groupid"), {{QStringLiteral(":groupid"), groupId}});
    readAhead = nullptr;
    QList<EntityAccess *> grants;
    for (HYXEntity *row : rows)
        grants.append(static_cast<EntityAccess *>(row));
    return grants;
}
