/*
 * Maps table employee with only the shared contact columns. The mapper creates an employee for
 * each row and lists its one migration.
 */
#include "datamapperemployee.h"

#include "datamapperemployeemigration11.h"
#include "entityemployee.h"
#include "contactcolumns.h"
#include "hyxmetadatamap.h"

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
    // New employees are created under the mapper's entity parent.
    return new EntityEmployee(getEntityParent());
}

QList<HYXMigration *> DataMapperEmployee::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperEmployeeMigration11(nullptr)};
}

EntityEmployee *DataMapperEmployee::findByCode(const QString &code)
{
    // The column and the code are both lower-cased, so "EMP1" finds a stored "emp1".
    return static_cast<EntityEmployee *>(
        findFirstWhere(QStringLiteral("lower(employee.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityEmployee *> DataMapperEmployee::search(const QString &filter)
{
    // The one filter is matched against both code and name. Rows come back ordered by employee.id
    // and cast to employees.
    return typed<EntityEmployee>(findByCodeOrName(filter, filter, {QStringLiteral("employee.id")}));
}
