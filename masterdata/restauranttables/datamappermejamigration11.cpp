/*
 * Widens meja.kode to varchar(20) when the schema is brought to version 1.1; down undoes nothing.
 */
#include "datamappermejamigration11.h"

DataMapperMejaMigration11::DataMapperMejaMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperMejaMigration11::up()
{
    // The error is cleared first so that an error from an earlier run is not reported after a
    // success.
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("meja")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperMejaMigration11::down()
{
}

QString DataMapperMejaMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperMejaMigration11::version()
{
    return 1.1;
}
