/*
 * Widens the employee table's kode column to varchar(20) as schema step 1.1; up clears any earlier
 * error and returns whether the ALTER statement ran.
 */
#include "datamapperemployeemigration11.h"

DataMapperEmployeeMigration11::DataMapperEmployeeMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperEmployeeMigration11::up()
{
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("employee")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperEmployeeMigration11::down()
{
}

QString DataMapperEmployeeMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperEmployeeMigration11::version()
{
    return 1.1;
}
