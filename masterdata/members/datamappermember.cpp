/*
 * Maps members to the member table: the shared contact columns plus a nullable expiry date and a
 * required discount, with a case-blind code lookup, a code-or-name search and the 1.1 migration.
 */
#include "datamappermember.h"

#include "datamappermembermigration11.h"
#include "entitymember.h"
#include "contactcolumns.h"
#include "hyxmetadatamap.h"

DataMapperMember::DataMapperMember(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("member"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperMember::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("member"));
    ContactColumns::map(map, false);
    // Nullable so a member can have no expiry.
    map->addColumn(QStringLiteral("expired_date"), QStringLiteral("date null"), QStringLiteral("ExpiredDate"));
    map->addColumn(QStringLiteral("discount_percentage"), QStringLiteral("numeric not null"),
                   QStringLiteral("DiscountPercentage"));
}

bool DataMapperMember::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperMember::createEntity()
{
    return new EntityMember(getEntityParent());
}

QList<HYXMigration *> DataMapperMember::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperMemberMigration11(nullptr)};
}

EntityMember *DataMapperMember::findByCode(const QString &code)
{
    // Both sides are lower-cased, so looking up M123 finds a row stored as m123.
    return static_cast<EntityMember *>(
        findFirstWhere(QStringLiteral("lower(member.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityMember *> DataMapperMember::search(const QString &filter)
{
    // The one filter serves as both the code and the name pattern, and rows come back ordered by
    // member.id.
    return typed<EntityMember>(findByCodeOrName(filter, filter, {QStringLiteral("member.id")}));
}
