#include "datamappermember.h"

#include "datamappermembermigration11.h"
#include "entitymember.h"
#include "contactcolumns.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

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
    map->addColumn(QStringLiteral("kode"),
                   QStringLiteral("varchar(%1) not null UNIQUE").arg(ContactColumns::CodeLength),
                   QStringLiteral("Kode"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(ContactColumns::NameLength),
                   QStringLiteral("Nama"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("varchar(%1) not null").arg(ContactColumns::AddressLength),
                   QStringLiteral("Alamat"));
    map->addColumn(QStringLiteral("telp"), QStringLiteral("varchar(%1) not null").arg(ContactColumns::PhoneLength),
                   QStringLiteral("Telp"));
    map->addColumn(QStringLiteral("email"), QStringLiteral("varchar(%1) null").arg(ContactColumns::EmailLength),
                   QStringLiteral("Email"));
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
    return static_cast<EntityMember *>(
        findFirstWhere(QStringLiteral("lower(member.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityMember *> DataMapperMember::search(const QString &filter)
{
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(member.kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(member.nama) like"), pattern);
    paging.addOrder(QStringLiteral("id"), QStringLiteral("asc"));
    QList<EntityMember *> members;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        members.append(static_cast<EntityMember *>(row));
    return members;
}
