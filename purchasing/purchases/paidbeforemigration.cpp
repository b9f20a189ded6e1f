#include "paidbeforemigration.h"

#include "purchasesettlements.h"

PaidBeforeMigration::PaidBeforeMigration(QObject *parent)
    : HYXMigration(parent)
{
}

bool PaidBeforeMigration::up()
{
    QString error;
    const bool kept = PurchaseSettlements::keepPaidBefore(&error);
    setError(error);
    return kept;
}

void PaidBeforeMigration::down()
{
}

QString PaidBeforeMigration::description()
{
    return tr("what converted purchases were paid before the conversion");
}

double PaidBeforeMigration::version()
{
    return 1.1;
}
