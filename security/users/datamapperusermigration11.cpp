#include "datamapperusermigration11.h"

DataMapperUserMigration11::DataMapperUserMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperUserMigration11::up()
{
    setError(QString());
    // Named as a fresh table's unique column names it, and added only where
    // missing: every update runs the migrations again. Repeated names make it
    // fail until an administrator settles them; no user is dropped on a guess.
    return run(QStringLiteral("DO $$ BEGIN "
                              "IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conrelid = 'users'::regclass "
                              "AND conname = 'users_username_key') THEN "
                              "ALTER TABLE users ADD CONSTRAINT users_username_key UNIQUE (username); "
                              "END IF; END $$;"));
}

void DataMapperUserMigration11::down()
{
}

QString DataMapperUserMigration11::description()
{
    return tr("add unique constraint to column username");
}

double DataMapperUserMigration11::version()
{
    return 1.1;
}
