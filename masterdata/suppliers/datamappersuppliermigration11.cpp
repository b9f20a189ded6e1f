/*
 * Brings the supplier table to version 1.1: kode widens to varchar(20) and gains a unique
 * constraint. down undoes nothing.
 */
#include "datamappersuppliermigration11.h"

DataMapperSupplierMigration11::DataMapperSupplierMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperSupplierMigration11::up()
{
    setError(QString());
    const QString table = QStringLiteral("supplier");
    // Both run: the unique constraint does not depend on the new length.
    const bool resized =
        run(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN kode TYPE varchar(20)"));
    // Adding the constraint fails while two rows share a code.
    const bool unique = run(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD UNIQUE (kode);"));
    // True only when both statements succeeded.
    return resized && unique;
}

void DataMapperSupplierMigration11::down()
{
}

QString DataMapperSupplierMigration11::description()
{
    return tr("update kode column to varchar(20)");
}

double DataMapperSupplierMigration11::version()
{
    return 1.1;
}
