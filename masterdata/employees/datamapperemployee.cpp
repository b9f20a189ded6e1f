#include "datamapperemployee.h"

#include "datamapperemployeemigration11.h"
#include "entityemployee.h"
#include "contactcolumns.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperEmployee::DataMapperEmployee(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("employee"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("employee"));
    ContactColumns::map(map, true);
}

bool DataMapperEmployee::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperEmployee::createEntity()
{
    return new EntityEmployee(getEntityParent());
}

QList<HYXMigration *> DataMapperEmployee::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperEmployeeMigration11(nullptr)};
}

EntityEmployee *DataMapperEmployee::findByCode(const QString &code)
{
    return static_cast<EntityEmployee *>(
        findFirstWhere(QStringLiteral("lower(employee.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityEmployee *> DataMapperEmployee::search(const QString &filter)
{
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(employee.kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(employee.nama) like"), pattern);
    paging.addOrder(QStringLiteral("id"), QStringLiteral("asc"));
    QList<EntityEmployee *> employees;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        employees.append(static_cast<EntityEmployee *>(row));
    return employees;
}
