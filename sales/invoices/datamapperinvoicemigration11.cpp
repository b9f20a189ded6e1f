/*
 * Migration 1.1 widens invoice.pemesan to GuestName::MaxLength characters; down leaves the schema
 * as it is.
 */
#include "datamapperinvoicemigration11.h"

#include "guestname.h"

DataMapperInvoiceMigration11::DataMapperInvoiceMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperInvoiceMigration11::up()
{
    // Clearing the error first means any text left afterwards is this run's.
    setError(QString());
    // Only made longer: the server keeps every stored name as it is.
    return run(QStringLiteral("ALTER TABLE invoice ALTER COLUMN pemesan TYPE varchar(%1)").arg(GuestName::MaxLength));
}

void DataMapperInvoiceMigration11::down()
{
}

QString DataMapperInvoiceMigration11::description()
{
    return tr("update pemesan column to varchar(%1)").arg(GuestName::MaxLength);
}

double DataMapperInvoiceMigration11::version()
{
    return 1.1;
}
