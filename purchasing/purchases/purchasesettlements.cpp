#include "purchasesettlements.h"

#include "businesspurchases.h"
#include "entityacquisition.h"
#include "hyxentity.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <optional>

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

// What the tables there take off each purchase of :ids, as the column
// taken and the rows it is read from: each table summed once, grouped by
// purchase; nothing when neither table is there.
QString takenOff(const SettlementTables &tables)
{
    QStringList sums;
    QString joins;
    if (tables.creditNotes) {
        sums << QStringLiteral("coalesce(c.taken, 0)");
        joins += QStringLiteral(" left join (select acquisition_id, sum(amount_paid_amount) as taken from credit_note "
                                "where acquisition_id = any(cast(:credit_ids as integer[])) and status <> :cancelled "
                                "group by acquisition_id) c on c.acquisition_id = ids.id");
    }
    if (tables.payments) {
        sums << QStringLiteral("coalesce(p.taken, 0)");
        joins += QStringLiteral(" left join (select acquisition_id, sum(amount_paid_amount) as taken from "
                                "payment_invoice where acquisition_id = any(cast(:payment_ids as integer[])) group by "
                                "acquisition_id) p on p.acquisition_id = ids.id");
    }
    return (sums.isEmpty() ? QStringLiteral("0") : sums.join(QLatin1String(" + ")))
        + QLatin1String(" as taken from unnest(cast(:ids as integer[])) as ids(id)") + joins;
}

}

bool PurchaseSettlements::resum(const QList<int> &acquisitionIds, QString *error)
{
    // Ids given twice are summed once; the order given is the order a
    // missing one is reported in.
    QList<int> ids;
    for (int id : acquisitionIds) {
        if (id != HYXEntity::NoValue && !ids.contains(id))
            ids.append(id);
    }
    if (ids.isEmpty())
        return true;
    SettlementTables tables;
    if (!settlementTables(&tables, error))
        return false;
    // One statement for every purchase, prepared once per connection. What
    // was taken off is summed once per table in a grouped read: written as a
    // column of its own it would be summed again for every place that
    // names it. The statuses are the purchase's own constants.
    const QString sql =
        QStringLiteral("update acquisition set other_payment_amount = t.taken, "
                       "other_payment_currency = acquisition.grandtotal_currency, "
                       "net_due_amount = acquisition.grandtotal_amount - acquisition.amount_paid_amount "
                       "- t.taken, net_due_currency = acquisition.grandtotal_currency, status = case "
                       "when acquisition.grandtotal_amount - acquisition.amount_paid_amount - t.taken "
                       "<= 0 then %1 when acquisition.amount_paid_amount + t.taken > 0 then %2 "
                       "else %3 end, version = acquisition.version + 1, updatedtime = now() "
                       "from (select ids.id, ")
            .arg(int(EntityAcquisition::FULL_PAID))
            .arg(int(EntityAcquisition::PARTIALLY_PAID))
            .arg(int(EntityAcquisition::UNPAID))
        + takenOff(tables) + QLatin1String(") t where acquisition.id = t.id returning acquisition.id");
    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(
        sql,
        [&](QSqlQuery &q) {
            const QString array = integerArray(ids);
            q.bindValue(QStringLiteral(":ids"), array);
            // Bound only where the statement names them.
            if (tables.creditNotes) {
                q.bindValue(QStringLiteral(":credit_ids"), array);
                q.bindValue(QStringLiteral(":cancelled"), CreditNoteCancelled);
            }
            if (tables.payments)
                q.bindValue(QStringLiteral(":payment_ids"), array);
        },
        fresh, &ok);
    if (!ok) {
        *error = ThreadConnection::errorText(*query);
        query->finish();
        return false;
    }
    QSet<int> stored;
    while (query->next())
        stored.insert(query->value(0).toInt());
    query->finish();
    for (int id : qAsConst(ids)) {
        if (!stored.contains(id)) {
            *error = BusinessPurchases::tr("There is no purchase with id %1.").arg(id);
            return false;
        }
    }
    return true;
}
