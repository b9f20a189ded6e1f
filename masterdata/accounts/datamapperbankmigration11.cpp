/*
 * Schema migration at version 1.1 that widens the code column of table bank to varchar(20). up()
 * clears the last error before running the statement; down() does nothing.
 */
#include "datamapperbankmigration11.h"

DataMapperBankMigration11::DataMapperBankMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperBankMigration11::up()
{
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("bank")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperBankMigration11::down()
{
}

QString DataMapperBankMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperBankMigration11::version()
{
    return 1.1;
}
