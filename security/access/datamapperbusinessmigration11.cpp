/*
 * Migration to version 1.1: up clears the error and makes column name of table business unique,
 * and down does nothing.
 */
#include "datamapperbusinessmigration11.h"

DataMapperBusinessMigration11::DataMapperBusinessMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperBusinessMigration11::up()
{
    // The error is cleared so a stale error is not reported after this run.
    setError(QString());
    return run(QStringLiteral("ALTER TABLE business ADD UNIQUE (name);"));
}

void DataMapperBusinessMigration11::down()
{
}

QString DataMapperBusinessMigration11::description()
{
    return tr("Add unique constraint to column name");
}

double DataMapperBusinessMigration11::version()
{
    return 1.1;
}
