/*
 * Migration to version 1.1 of the agent table: it widens kode to varchar(20) and makes it unique.
 * It reports success only when both statements succeed.
 */
#include "datamapperagentmigration11.h"

DataMapperAgentMigration11::DataMapperAgentMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperAgentMigration11::up()
{
    // Clears any error text left from an earlier attempt before the statements run.
    setError(QString());
    const QString table = QStringLiteral("agent");
    // Both run: the unique constraint does not depend on the new length.
    const bool resized =
        run(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
    const bool unique = run(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD UNIQUE (kode);"));
    return resized && unique;
}

void DataMapperAgentMigration11::down()
{
}

QString DataMapperAgentMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperAgentMigration11::version()
{
    return 1.1;
}
