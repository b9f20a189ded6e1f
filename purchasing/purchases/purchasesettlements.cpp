#include "purchasesettlements.h"

#include "appdatamapper.h"
#include "businesspurchases.h"
#include "entityacquisition.h"
#include "hyxentity.h"
#include "money.h"
#include "sqltext.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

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
// purchase, a note at most its grand total; nothing when neither table is
// there. With the earlier count, also the column counted: what the earlier
// version summed of the same documents, every credit note in full whatever
// its status.
enum class EarlierCount { Left, Read };

QString takenOff(const SettlementTables &tables, EarlierCount earlier = EarlierCount::Left)
{
    const bool counted = earlier == EarlierCount::Read;
    QStringList sums;
    QStringList counts;
    QString joins;
    if (tables.creditNotes) {
        sums << QStringLiteral("coalesce(c.taken, 0)");
        counts << QStringLiteral("coalesce(c.counted, 0)");
        joins += counted
            ? QStringLiteral(" left join (select acquisition_id, sum(least(amount_paid_amount, grandtotal_amount)) "
                             "filter (where status <> :cancelled) as taken, sum(amount_paid_amount) as counted from "
                             "credit_note where acquisition_id = any(cast(:credit_ids as integer[])) group by "
                             "acquisition_id) c on c.acquisition_id = ids.id")
            : QStringLiteral(" left join (select acquisition_id, sum(least(amount_paid_amount, grandtotal_amount)) "
                             "as taken from credit_note where acquisition_id = any(cast(:credit_ids as integer[])) "
                             "and status <> :cancelled group by acquisition_id) c on c.acquisition_id = ids.id");
    }
    if (tables.payments) {
        sums << QStringLiteral("coalesce(p.taken, 0)");
        counts << QStringLiteral("coalesce(p.taken, 0)");
        joins += QStringLiteral(" left join (select acquisition_id, sum(amount_paid_amount) as taken from "
                                "payment_invoice where acquisition_id = any(cast(:payment_ids as integer[])) group by "
                                "acquisition_id) p on p.acquisition_id = ids.id");
    }
    const auto total = [](const QStringList &parts) {
        return parts.isEmpty() ? QStringLiteral("0") : parts.join(QLatin1String(" + "));
    };
    QString columns = total(sums) + QLatin1String(" as taken");
    if (counted)
        columns += QLatin1String(", ") + total(counts) + QLatin1String(" as counted");
    return columns + QLatin1String(" from unnest(cast(:ids as integer[])) as ids(id)") + joins;
}

// Binds the ids of the purchases to the statement of takenOff.
void bindTakenOff(QSqlQuery &q, const SettlementTables &tables, const QList<int> &ids)
{
    const QString array = integerArray(ids);
    q.bindValue(QStringLiteral(":ids"), array);
    // Bound only where the statement names them.
    if (tables.creditNotes) {
        q.bindValue(QStringLiteral(":credit_ids"), array);
        q.bindValue(QStringLiteral(":cancelled"), PurchaseSettlements::CreditNoteCancelled);
    }
    if (tables.payments)
        q.bindValue(QStringLiteral(":payment_ids"), array);
}

// What a re-sum stores, as expressions over the purchase's amount paid and
// what its notes and payments took off it: other payments count at most
// what the purchase owed after what was paid with it, which counts at most
// its grand total (beyond it was change); then what it still owes, and its
// status by the purchase's own constants.
struct Resummed
{
    QString otherPayment;
    QString netDue;
    QString status;
};

Resummed resummed(const QString &paid, const QString &taken)
{
    const QString owedBefore = QStringLiteral("greatest(acquisition.grandtotal_amount - %1, 0)").arg(paid);
    Resummed figures;
    figures.otherPayment = QStringLiteral("least(%1, %2)").arg(taken, owedBefore);
    figures.netDue = QStringLiteral("(%1 - %2)").arg(owedBefore, figures.otherPayment);
    figures.status = QStringLiteral("case when %1 <= 0 then %2 when %3 + %4 > 0 then %5 else %6 end")
                         .arg(figures.netDue)
                         .arg(int(EntityAcquisition::FULL_PAID))
                         .arg(paid, figures.otherPayment)
                         .arg(int(EntityAcquisition::PARTIALLY_PAID))
                         .arg(int(EntityAcquisition::UNPAID));
    return figures;
}

// The columns a re-sum sets, and who changed the purchase when.
QString resummedColumns(const Resummed &figures)
{
    return QStringLiteral("other_payment_amount = %1, other_payment_currency = acquisition.grandtotal_currency, "
                          "net_due_amount = %2, net_due_currency = acquisition.grandtotal_currency, status = %3, "
                          "version = acquisition.version + 1, updatedby = :user, updatedtime = now()")
        .arg(figures.otherPayment, figures.netDue, figures.status);
}

// Each purchase as the earlier version left it, with what its notes and
// payments take off it by today's rules (taken) and the part of its other
// payments that none of them explains as that version counted them
// (unplaced). That part is a conversion's deposit and credit, or the figure
// of a payment deleted without a sum again; that version kept no trace of
// what it deleted, so the two look the same. It can be moved to the amount
// paid where both are in one currency (minor units of two are not added).
QString foundBefore(const SettlementTables &tables)
{
    return QStringLiteral("select a.id, a.no, s.kode, a.grandtotal_amount, a.other_payment_currency, "
                          "a.amount_paid_amount as paid_before, a.other_payment_amount as other_before, "
                          "a.net_due_amount as due_before, a.updatedtime is not null as written, "
                          "a.other_payment_currency = a.amount_paid_currency as movable, t.taken, "
                          "greatest(a.other_payment_amount - t.counted, 0) as unplaced from acquisition a join "
                          "(select ids.id, ")
        + takenOff(tables, EarlierCount::Read)
        + QLatin1String(") t on t.id = a.id left join supplier s on s.id = a.supplier_id");
}

// The amount in minor units of the column, an amount of the currency.
qint64 rawAt(const QSqlQuery &query, int column, const QString &currency)
{
    return Money(nullptr, query.value(column).toDouble(), currency).getRawAmount();
}

// The purchases of foundBefore whose unplaced part is kept counted as paid
// and cannot be told from a payment deleted since: one that something wrote
// after it was stored (every write of the earlier version stamped the update
// time; its form stored a new purchase's other payments as 0, so without
// one the part is the conversion's), and one whose part stays where it is.
bool readUnplaced(const QString &found, const std::function<void(QSqlQuery &)> &bind,
                  QList<PurchaseSettlements::Unplaced> *toCheck, QString *error)
{
    return ThreadConnection::runRows(
        QStringLiteral("select u.no, u.kode, u.other_payment_currency, u.unplaced from (") + found
            + QLatin1String(") u where u.unplaced > 0 and (u.written or not u.movable) order by u.no"),
        bind,
        [toCheck](QSqlQuery &query) {
            while (query.next()) {
                PurchaseSettlements::Unplaced purchase;
                purchase.number = query.value(0).toString();
                purchase.supplierCode = query.value(1).toString();
                purchase.currency = query.value(2).toString();
                purchase.amount = rawAt(query, 3, purchase.currency);
                toCheck->append(purchase);
            }
            return true;
        },
        error);
}

// Sums every purchase of foundBefore again as resum sums it, its unplaced
// part moved to its amount paid first (at most what it still owed), so that
// it owes what it owed and a later re-sum keeps that. One whose part cannot
// be moved is left as it is. Only a purchase whose figures change is
// written, and listed in *changed by number.
bool refigure(const QString &found, const std::function<void(QSqlQuery &)> &bind,
              QList<PurchaseSettlements::Refigured> *changed, QString *error)
{
    const Resummed figures = resummed(QStringLiteral("f.paid"), QStringLiteral("f.taken"));
    const QString sql = QStringLiteral("update acquisition set amount_paid_amount = f.paid, ")
        + resummedColumns(figures)
        + QLatin1String(" from (select u.*, u.paid_before + case when u.movable then least(u.unplaced, "
                        "greatest(u.grandtotal_amount - u.paid_before, 0)) else 0 end as paid from (")
        + found
        + QStringLiteral(") u where u.movable or u.unplaced = 0) f where acquisition.id = f.id and (f.paid, %1, %2) "
                         "is distinct from (f.paid_before, f.other_before, f.due_before) returning f.no, f.kode, "
                         "acquisition.grandtotal_currency, f.paid_before, f.other_before, f.due_before, "
                         "acquisition.amount_paid_amount, acquisition.other_payment_amount, "
                         "acquisition.net_due_amount")
              .arg(figures.otherPayment, figures.netDue);
    const bool ran = ThreadConnection::runRows(
        sql,
        [&](QSqlQuery &q) {
            bind(q);
            q.bindValue(QStringLiteral(":user"), AppDataMapper::currentUserId());
        },
        [changed](QSqlQuery &query) {
            while (query.next()) {
                PurchaseSettlements::Refigured purchase;
                purchase.number = query.value(0).toString();
                purchase.supplierCode = query.value(1).toString();
                purchase.currency = query.value(2).toString();
                const auto raw = [&](int column) { return rawAt(query, column, purchase.currency); };
                purchase.before = {raw(3), raw(4), raw(5)};
                purchase.after = {raw(6), raw(7), raw(8)};
                changed->append(purchase);
            }
            return true;
        },
        error);
    std::sort(changed->begin(), changed->end(),
              [](const PurchaseSettlements::Refigured &a, const PurchaseSettlements::Refigured &b) {
                  return a.number < b.number;
              });
    return ran;
}

// The first number the statement reads for the purchase, or empty.
bool firstNumber(const QString &sql, int acquisitionId, QString *number, QString *error)
{
    QSqlQuery query(ThreadConnection::database());
    const bool prepared = query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), acquisitionId);
    if (!prepared || !query.exec()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    *number = query.next() ? query.value(0).toString() : QString();
    return true;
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
    // names it. The change is the user's who saved the document that
    // settles it.
    const QString sql = QStringLiteral("update acquisition set ")
        + resummedColumns(resummed(QStringLiteral("acquisition.amount_paid_amount"), QStringLiteral("t.taken")))
        + QLatin1String(" from (select ids.id, ") + takenOff(tables)
        + QLatin1String(") t where acquisition.id = t.id returning acquisition.id");
    QSet<int> stored;
    const bool ran = ThreadConnection::runRows(
        sql,
        [&](QSqlQuery &q) {
            bindTakenOff(q, tables, ids);
            q.bindValue(QStringLiteral(":user"), AppDataMapper::currentUserId());
        },
        [&stored](QSqlQuery &query) {
            while (query.next())
                stored.insert(query.value(0).toInt());
            return true;
        },
        error);
    if (!ran)
        return false;
    for (int id : qAsConst(ids)) {
        if (!stored.contains(id)) {
            *error = BusinessPurchases::tr("There is no purchase with id %1.").arg(id);
            return false;
        }
    }
    return true;
}

bool PurchaseSettlements::keepPaidBefore(QList<Refigured> *changed, QList<Unplaced> *toCheck, QString *error)
{
    changed->clear();
    toCheck->clear();
    QList<int> ids;
    const bool read = ThreadConnection::runRows(
        QStringLiteral("select id from acquisition order by id"), [](QSqlQuery &) {},
        [&ids](QSqlQuery &query) {
            while (query.next())
                ids.append(query.value(0).toInt());
            return true;
        },
        error);
    if (!read || ids.isEmpty())
        return read;
    SettlementTables tables;
    if (!settlementTables(&tables, error))
        return false;
    const QString found = foundBefore(tables);
    const auto bind = [&](QSqlQuery &q) { bindTakenOff(q, tables, ids); };
    // Read before they are written: once written, every amount is placed.
    return readUnplaced(found, bind, toCheck, error) && refigure(found, bind, changed, error);
}

bool PurchaseSettlements::lockOwed(const QList<int> &acquisitionIds, const QList<int> &acquisitionDetailIds,
                                   Settling by, int documentId, QHash<int, Owed> *owed, QString *error)
{
    owed->clear();
    QList<int> ids = acquisitionIds;
    ids.removeAll(HYXEntity::NoValue);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.isEmpty() && acquisitionDetailIds.isEmpty())
        return true;
    // What the purchase owes is read from its locked row, so a save that
    // held the lock before is seen; the document's own stored part is its
    // own rows, which no other save changes.
    const QString ownPart = by == Settling::Payment
        ? QStringLiteral("(select sum(payment_invoice.amount_paid_amount) from payment_invoice where "
                         "payment_invoice.payment_id = :document and payment_invoice.acquisition_id = acquisition.id)")
        : QStringLiteral("(select least(credit_note.amount_paid_amount, credit_note.grandtotal_amount) from "
                         "credit_note where credit_note.id = :document and credit_note.acquisition_id = "
                         "acquisition.id and credit_note.status <> :cancelled)");
    // One statement text for any number of purchases, prepared once per
    // connection.
    return ThreadConnection::runRows(
        QStringLiteral(
            "select acquisition.id, acquisition.no, acquisition.supplier_id, acquisition.grandtotal_currency, "
            "acquisition.net_due_amount + coalesce(%1, 0) from acquisition where acquisition.id = "
            "any(cast(:ids as integer[])) or acquisition.id in (select acquisition_detail.acquisition_id "
            "from acquisition_detail where acquisition_detail.id = any(cast(:lines as integer[]))) "
            "order by acquisition.id for update")
            .arg(ownPart),
        [&](QSqlQuery &q) {
            q.bindValue(QStringLiteral(":document"), documentId);
            if (by == Settling::CreditNote)
                q.bindValue(QStringLiteral(":cancelled"), CreditNoteCancelled);
            q.bindValue(QStringLiteral(":ids"), integerArray(ids));
            q.bindValue(QStringLiteral(":lines"), integerArray(acquisitionDetailIds));
        },
        [owed](QSqlQuery &query) {
            while (query.next()) {
                Owed left;
                left.number = query.value(1).toString();
                left.supplierId = query.value(2).toInt();
                left.currency = query.value(3).toString();
                left.amount = query.value(4).toDouble();
                owed->insert(query.value(0).toInt(), left);
            }
            return true;
        },
        error);
}

bool PurchaseSettlements::removeUnreferenced(int acquisitionId, const std::function<bool()> &remove, QString *refusal)
{
    SqlTransaction transaction;
    if (!transaction.begin()) {
        *refusal = transaction.errorText();
        return false;
    }
    SettlementTables tables;
    if (!settlementTables(&tables, refusal))
        return false;
    // Locked as a note or a payment locks it, in a statement of its own: the
    // reads below then see one saved before, and one saved after finds the
    // purchase gone.
    QString purchase;
    if (!firstNumber(QStringLiteral("select no from acquisition where id = :id for update"), acquisitionId, &purchase,
                     refusal))
        return false;
    // What refers to it, each with the refusal that names it.
    struct Reference
    {
        bool there;
        QString sql;
        QString refusal;
    };
    const QList<Reference>
        references {{tables.creditNotes,
                     QStringLiteral(
                         "select no from credit_note where acquisition_id = :id or id in (select "
                         "credit_note_detail.credit_note_id from credit_note_detail inner join acquisition_detail on "
                         "acquisition_detail.id = credit_note_detail.acquisition_detail_id where "
                         "acquisition_detail.acquisition_id = :id) order by id limit 1"),
                     tr("Purchase %1 cannot be deleted: credit note %2 returns goods of it.")},
                    {tables.payments,
                     QStringLiteral("select payment.no from payment_invoice inner join payment on payment.id = "
                                    "payment_invoice.payment_id where payment_invoice.acquisition_id = :id order by "
                                    "payment_invoice.id limit 1"),
                     tr("Purchase %1 cannot be deleted: payment %2 pays it.")}};
    for (const Reference &reference : references) {
        QString document;
        if (reference.there && !firstNumber(reference.sql, acquisitionId, &document, refusal))
            return false;
        if (!document.isEmpty()) {
            *refusal = reference.refusal.arg(purchase, document);
            return false;
        }
    }
    if (!remove())
        return false;
    if (!transaction.commit()) {
        *refusal = transaction.errorText();
        return false;
    }
    return true;
}
