/*
 * Widens the member table's kode column to varchar(20) as schema step 1.1; up clears any earlier
 * error and reports whether the ALTER statement ran.
 */
#include "datamappermembermigration11.h"

DataMapperMemberMigration11::DataMapperMemberMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperMemberMigration11::up()
{
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("member")
               + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
}

void DataMapperMemberMigration11::down()
{
}

QString DataMapperMemberMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperMemberMigration11::version()
{
    return 1.1;
}
