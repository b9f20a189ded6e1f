/*
 * Maps permissions to table permissions: a unique name, a key within its module, and the module's
 * id, joined inner to table business. Each loaded permission takes its module from the joined
 * columns, and an insert without a stored module is refused by the not-null column. findByKey
 * answers one module and key, and findByGroup reads every permission a group has a grant on in one
 * query.
 */
#include "datamapperpermission.h"

#include "datamapperbusiness.h"
#include "datamapperpermissionmigration11.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "hyxmetadatamap.h"

#include <QSqlQuery>

DataMapperPermission::DataMapperPermission(QObject *parent, DataMapperBusiness *businessMapper)
    : AppDataMapper(parent)
    , m_businessMapper(businessMapper)
{
    setName(QStringLiteral("permission"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperPermission::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("permissions"));
    // The name is unique across all modules, not only within one, so two modules cannot share a
    // permission name.
    map->addColumn(QStringLiteral("permission_name"), QStringLiteral("varchar(200) not null UNIQUE"),
                   QStringLiteral("PermissionName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The permission name"));
    map->addColumn(QStringLiteral("permission_key"), QStringLiteral("integer not null"),
                   QStringLiteral("PermissionKey"));
    map->addColumn(QStringLiteral("business_id"), QStringLiteral("integer not null"), QStringLiteral("Business.Id"));
    // Because the join is inner, a permission whose module row is missing is never read.
    addJoin(QStringLiteral("Business"), m_businessMapper, QStringLiteral("inner"), QStringLiteral("business_id"),
            QStringLiteral("id"));
}

bool DataMapperPermission::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperPermission::createEntity()
{
    return new EntityPermission(getEntityParent());
}

QList<HYXMigration *> DataMapperPermission::getMigrations()
{
    // The caller deletes it; no parent, since an update may run on a worker
    // thread while this mapper belongs to the GUI thread.
    return {new DataMapperPermissionMigration11(nullptr)};
}

void DataMapperPermission::bindInsertValues(QSqlQuery &query, HYXEntity *entity)
{
    auto permission = static_cast<EntityPermission *>(entity);
    const EntityBusiness *business = permission->getBusiness();
    // Values are bound by position, in the map's column order: name, key, module id.
    query.bindValue(0, permission->getPermissionName());
    query.bindValue(1, permission->getPermissionKey());
    // Without a stored module the not-null column refuses the row.
    const bool stored = business && business->getId() != HYXEntity::NoValue;
    query.bindValue(2, stored ? QVariant(business->getId()) : QVariant(QVariant::Int));
}

HYXEntity *DataMapperPermission::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    // The module is read from the same query row, using the business table's joined columns.
    if (auto business = static_cast<EntityBusiness *>(m_businessMapper->load(query, m_businessMapper->getTableName())))
        static_cast<EntityPermission *>(entity)->setBusiness(business);
    return entity;
}

EntityPermission *DataMapperPermission::findByKey(int businessId, int key)
{
    // For example, key 0 of module 5 finds the row with permission_key 0 and business_id 5.
    return static_cast<EntityPermission *>(
        findFirstWhere(QStringLiteral("permission_key = :key and business_id = :business"),
                       {{QStringLiteral(":key"), key}, {QStringLiteral(":business"), businessId}}, false));
}

QList<EntityPermission *> DataMapperPermission::findByGroup(int groupId)
{
    QList<EntityPermission *> permissions;
    const QList<HYXEntity *> rows =
        findWhere(QStringLiteral("permissions.id in (select permission_id from access where group_id = :groupid)"),
                  {{QStringLiteral(":groupid"), groupId}});
    for (HYXEntity *row : rows)
        permissions.append(static_cast<EntityPermission *>(row));
    return permissions;
}
