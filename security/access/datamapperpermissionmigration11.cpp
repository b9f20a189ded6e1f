#include "datamapperpermissionmigration11.h"

DataMapperPermissionMigration11::DataMapperPermissionMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperPermissionMigration11::up()
{
    setError(QString());
    // The rename runs even when the constraint cannot be added: the two
    // changes are independent.
    const bool unique = run(QStringLiteral("ALTER TABLE permissions ADD UNIQUE (permission_name);"));
    // The printer configurations' first permission, wherever the modules
    // installed put it: ids follow the order of installation.
    const bool renamed = run(QStringLiteral(
        "update permissions set permission_name='Manage Printer Configurations' where permission_key=0 and "
        "business_id in (select id from business where name='Printer Config');"));
    return unique && renamed;
}

void DataMapperPermissionMigration11::down()
{
}

QString DataMapperPermissionMigration11::description()
{
    return tr("add unique constraint to column permission_name");
}

double DataMapperPermissionMigration11::version()
{
    return 1.1;
}
