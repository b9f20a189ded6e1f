#include "purchasesettlements.h"

#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

bool PurchaseSettlements::takenOff(int acquisitionId, double *amount, QString *error)
{
    *amount = 0;
    QSqlQuery tables(ThreadConnection::database());
    if (!tables.exec(QStringLiteral("select to_regclass('credit_note') is not null, "
                                    "to_regclass('payment_invoice') is not null"))
        || !tables.next()) {
        *error = ThreadConnection::errorText(tables);
        return false;
    }
    QStringList sums;
    if (tables.value(0).toBool())
        sums << QStringLiteral("coalesce((select sum(amount_paid_amount) from credit_note "
                               "where acquisition_id = :credit_id and status <> :cancelled), 0)");
    if (tables.value(1).toBool())
        sums << QStringLiteral("coalesce((select sum(amount_paid_amount) from payment_invoice "
                               "where acquisition_id = :payment_id), 0)");
    if (sums.isEmpty())
        return true;
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(QStringLiteral("select ") + sums.join(QLatin1String(" + ")));
    // Bound only where the statement names them.
    if (tables.value(0).toBool()) {
        query.bindValue(QStringLiteral(":credit_id"), acquisitionId);
        query.bindValue(QStringLiteral(":cancelled"), CreditNoteCancelled);
    }
    if (tables.value(1).toBool())
        query.bindValue(QStringLiteral(":payment_id"), acquisitionId);
    if (!prepared || !query.exec() || !query.next()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    *amount = query.value(0).toDouble();
    return true;
}
