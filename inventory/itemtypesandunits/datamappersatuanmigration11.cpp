/*
 * Migration 1.1 for units: up widens satuan.kode to varchar(20) in one ALTER statement and returns
 * whether it ran.
 */
#include "datamappersatuanmigration11.h"

DataMapperSatuanMigration11::DataMapperSatuanMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperSatuanMigration11::up()
{
    // The old error is cleared first, so a message from an earlier run is not reported for this
    // one.
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("satuan")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperSatuanMigration11::down()
{
}

QString DataMapperSatuanMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperSatuanMigration11::version()
{
    return 1.1;
}
