/*
 * Maps the user_group table, whose one mapped column is a unique, non-null name. The metadata map
 * is built in the constructor, and table creation and row loading rely on it. The finders compare
 * lower-cased names, so lookups ignore case even though the UNIQUE constraint is on the stored
 * name.
 */
#include "datamapperusergroup.h"

#include "entityusergroup.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

DataMapperUserGroup::DataMapperUserGroup(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("user group"));
    // The map must exist before initMapping, which writes into it.
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperUserGroup::initMapping()
{
    getMetaDataMap()->setTableName(QStringLiteral("user_group"));
    // With NameLength 200 the column type is "varchar(200) not null UNIQUE", and the entity
    // property is GroupName.
    getMetaDataMap()->addColumn(QStringLiteral("name"), QStringLiteral("varchar(%1) not null UNIQUE").arg(NameLength),
                                QStringLiteral("GroupName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The group name"));
}

bool DataMapperUserGroup::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperUserGroup::createEntity()
{
    // Every row the finders return is made here, which is why the casts to EntityUserGroup below
    // hold.
    return new EntityUserGroup(getEntityParent());
}

EntityUserGroup *DataMapperUserGroup::findByName(const QString &name)
{
    return static_cast<EntityUserGroup *>(
        findFirstWhere(QStringLiteral("lower(name) = :name"), {{QStringLiteral(":name"), name.toLower()}}));
}

QList<EntityUserGroup *> DataMapperUserGroup::search(const QString &filter)
{
    HYXPaging paging;
    // Used with a contains pattern: a filter of "adm" matches "admins" and "sysadm"; an empty
    // filter matches every name.
    paging.addWhere(QStringLiteral("lower(name) like"), containsPattern(filter));
    paging.addOrder(QStringLiteral("name"), QStringLiteral("asc"));
    QList<EntityUserGroup *> groups;
    // The paging object carries the where clause and the ordering into the base findAll.
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        groups.append(static_cast<EntityUserGroup *>(row));
    return groups;
}
