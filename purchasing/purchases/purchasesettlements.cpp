#include "purchasesettlements.h"

#include "businesspurchases.h"
#include "entityacquisition.h"
#include "hyxentity.h"
#include "threadconnection.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

struct SettlementTables
{
    bool creditNotes = false;
    bool payments = false;
};

bool settlementTables(SettlementTables *tables, QString *error)
{
    QSqlQuery query(ThreadConnection::database());
    if (!query.exec(QStringLiteral("select to_regclass('credit_note') is not null, "
                                   "to_regclass('payment_invoice') is not null"))
        || !query.next()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    tables->creditNotes = query.value(0).toBool();
    tables->payments = query.value(1).toBool();
    return true;
}

// The sum of what the tables there take off the purchase bound to
// :credit_id and :payment_id; "0" when neither table is there.
QString takenOffSum(const SettlementTables &tables)
{
    QStringList sums;
    if (tables.creditNotes)
        sums << QStringLiteral("coalesce((select sum(amount_paid_amount) from credit_note "
                               "where acquisition_id = :credit_id and status <> :cancelled), 0)");
    if (tables.payments)
        sums << QStringLiteral("coalesce((select sum(amount_paid_amount) from payment_invoice "
                               "where acquisition_id = :payment_id), 0)");
    return sums.isEmpty() ? QStringLiteral("0") : sums.join(QLatin1String(" + "));
}

void bindPurchase(QSqlQuery &query, const SettlementTables &tables, int acquisitionId)
{
    // Bound only where the statement names them.
    if (tables.creditNotes) {
        query.bindValue(QStringLiteral(":credit_id"), acquisitionId);
        query.bindValue(QStringLiteral(":cancelled"), PurchaseSettlements::CreditNoteCancelled);
    }
    if (tables.payments)
        query.bindValue(QStringLiteral(":payment_id"), acquisitionId);
}

}

bool PurchaseSettlements::resum(const QList<int> &acquisitionIds, QString *error)
{
    SettlementTables tables;
    if (!settlementTables(&tables, error))
        return false;
    // The statuses are the purchase's own constants, written into the text.
    const QString sql =
        QStringLiteral("update acquisition set other_payment_amount = t.taken, "
                       "other_payment_currency = acquisition.grandtotal_currency, "
                       "net_due_amount = acquisition.grandtotal_amount - acquisition.amount_paid_amount "
                       "- t.taken, net_due_currency = acquisition.grandtotal_currency, status = case "
                       "when acquisition.grandtotal_amount - acquisition.amount_paid_amount - t.taken "
                       "<= 0 then %1 when acquisition.amount_paid_amount + t.taken > 0 then %2 "
                       "else %3 end, version = acquisition.version + 1, updatedtime = now() "
                       "from (select ")
            .arg(int(EntityAcquisition::FULL_PAID))
            .arg(int(EntityAcquisition::PARTIALLY_PAID))
            .arg(int(EntityAcquisition::UNPAID))
        + takenOffSum(tables) + QLatin1String(" as taken) t where acquisition.id = :id");
    // Prepared once for all the purchases.
    QSqlQuery query(ThreadConnection::database());
    bool prepared = false;
    QSet<int> done;
    for (int id : acquisitionIds) {
        if (id == HYXEntity::NoValue || done.contains(id))
            continue;
        done.insert(id);
        if (!prepared && !query.prepare(sql)) {
            *error = ThreadConnection::errorText(query);
            return false;
        }
        prepared = true;
        bindPurchase(query, tables, id);
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec()) {
            *error = ThreadConnection::errorText(query);
            return false;
        }
        if (query.numRowsAffected() != 1) {
            *error = BusinessPurchases::tr("There is no purchase with id %1.").arg(id);
            return false;
        }
    }
    return true;
}
