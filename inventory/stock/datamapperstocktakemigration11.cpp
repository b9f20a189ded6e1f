/*
 * A migration to version 1.1 that widens stock_take.source_acct_code to varchar(20). up clears any
 * earlier error before running the statement, and down does nothing.
 */
#include "datamapperstocktakemigration11.h"

DataMapperStockTakeMigration11::DataMapperStockTakeMigration11(QObject *parent)
    : HYXMigration(parent)
{
}

bool DataMapperStockTakeMigration11::up()
{
    setError(QString());
    return run(QStringLiteral("ALTER TABLE ") + QStringLiteral("stock_take")
               + QStringLiteral(" ALTER COLUMN source_acct_code TYPE varchar(20)"));
}

void DataMapperStockTakeMigration11::down()
{
}

QString DataMapperStockTakeMigration11::description()
{
    return tr("update source_acct_code column to varchar(20)");
}

double DataMapperStockTakeMigration11::version()
{
    return 1.1;
}
