/*
 * Maps modules to table business, which has a single unique name column. It also offers a lookup
 * by exact name and the version 1.1 migration that adds the unique rule to an existing table by
 * ALTER TABLE.
 */
#include "datamapperbusiness.h"

#include "datamapperbusinessmigration11.h"
#include "entitybusiness.h"
#include "hyxmetadatamap.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

DataMapperBusiness::DataMapperBusiness(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("business"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperBusiness::initMapping()
{
    getMetaDataMap()->setTableName(QStringLiteral("business"));
    // UNIQUE in this definition covers tables created from this map; the migration brings the same
    // rule to an existing table.
    getMetaDataMap()->addColumn(QStringLiteral("name"), QStringLiteral("varchar(200) not null UNIQUE"),
                                QStringLiteral("Name"), QT_TRANSLATE_NOOP("HYXColumnMap", "The module name"));
}

bool DataMapperBusiness::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperBusiness::createEntity()
{
    return new EntityBusiness(getEntityParent());
}

QList<HYXMigration *> DataMapperBusiness::getMigrations()
{
    // The caller deletes it; no parent, since an update may run on a worker
    // thread while this mapper belongs to the GUI thread.
    return {new DataMapperBusinessMigration11(nullptr)};
}

EntityBusiness *DataMapperBusiness::findByName(const QString &name)
{
    // Unlike the grant and permission lookups, this call passes no third argument.
    return static_cast<EntityBusiness *>(
        findFirstWhere(QStringLiteral("name = :name"), {{QStringLiteral(":name"), name}}));
}
