/*
 * Maps the meja table to EntityMeja objects. The constructor lays out the code and name columns
 * from the header's length limits, and the finders match codes and names without regard to case.
 * One migration brings older tables to the current code length.
 */
#include "datamappermeja.h"

#include "datamappermejamigration11.h"
#include "entitymeja.h"
#include "hyxmetadatamap.h"

DataMapperMeja::DataMapperMeja(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("meja"));
    setMetaDataMap(new HYXMetaDataMap(this));
    getMetaDataMap()->setTableName(QStringLiteral("meja"));
    // With CodeLength 20 this gives "varchar(20) not null UNIQUE". The migration writes 20 itself,
    // so the two must change together.
    getMetaDataMap()->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                                QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
    getMetaDataMap()->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                                QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
}

bool DataMapperMeja::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperMeja::createEntity()
{
    return new EntityMeja(getEntityParent());
}

QList<HYXMigration *> DataMapperMeja::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperMejaMigration11(nullptr)};
}

EntityMeja *DataMapperMeja::findByCode(const QString &code)
{
    // Both sides are lower-cased, so a code typed "M1" finds a row stored as "m1". The value is
    // bound as a parameter, not pasted into the SQL.
    return static_cast<EntityMeja *>(
        findFirstWhere(QStringLiteral("lower(kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityMeja *> DataMapperMeja::search(const QString &filter)
{
    return typed<EntityMeja>(
        findByCodeOrName(filter, filter, {QStringLiteral("meja.nama"), QStringLiteral("meja.id")}));
}
