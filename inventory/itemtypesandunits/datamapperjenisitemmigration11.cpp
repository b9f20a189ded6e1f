/*
 * Migration 1.1 for item types: up widens jenis_item.kode to varchar(20) in one ALTER statement
 * and returns whether it ran.
 */
#include "datamapperjenisitemmigration11.h"

DataMapperJenisItemMigration11::DataMapperJenisItemMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperJenisItemMigration11::up()
{
    // The old error is cleared first, so a message from an earlier run is not reported for this
    // one.
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("jenis_item")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperJenisItemMigration11::down()
{
}

QString DataMapperJenisItemMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperJenisItemMigration11::version()
{
    return 1.1;
}
