/*
 * Reads which credit notes and payments touch a stored purchase. Each query first asks tablesThere
 * whether the credit note tables and the payment tables exist. A database without one of those
 * modules therefore gives fewer or no rows, not an error. runDocuments joins the parts that are
 * present with union all, binds only their values and hands the rows to a reader callback. Every
 * query runs on the calling thread's connection and reports failure as false with the message in
 * *error.
 */
#include "settlingdocuments.h"

#include "money.h"
#include "purchasesettlements.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QPair>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace {

// Which of the two optional table pairs exist.
struct Tables
{
    bool creditNotes = false;
    bool payments = false;
};

// A single query asks to_regclass about all four tables; a pair counts as there only when both of
// its tables resolve. It fails with *error set when the query cannot run or yields no row.
bool tablesThere(Tables *tables, QString *error)
{
    QSqlQuery query(ThreadConnection::database());
    if (!query.exec(QStringLiteral("select to_regclass('credit_note') is not null and "
                                   "to_regclass('credit_note_detail') is not null, to_regclass('payment') is not "
                                   "null and to_regclass('payment_invoice') is not null"))
        || !query.next()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    tables->creditNotes = query.value(0).toBool();
    tables->payments = query.value(1).toBool();
    return true;
}

} // namespace

bool SettlingDocuments::returnedOf(const QList<int> &lineIds, QHash<int, Returned> *returned, QString *error)
{
    // Cleared first, so an early or failed return never leaves entries from an earlier call.
    returned->clear();
    if (lineIds.isEmpty())
        return true;
    Tables tables;
    if (!tablesThere(&tables, error))
        return false;
    // With no credit note tables nothing can have been returned, which is success.
    if (!tables.creditNotes)
        return true;
    QSqlQuery query(ThreadConnection::database());
    // Grouping by line and note number sums a note's several rows for one line into one figure.
    // Ordering by number lists each line's notes in ascending order.
    query.prepare(QStringLiteral("select l.acquisition_detail_id, n.no, sum(l.qty_returned) from credit_note_detail l "
                                 "inner join credit_note n on n.id = l.credit_note_id where n.status <> :cancelled "
                                 "and l.acquisition_detail_id = any(cast(:lines as integer[])) "
                                 "group by l.acquisition_detail_id, n.no order by n.no"));
    query.bindValue(QStringLiteral(":cancelled"), PurchaseSettlements::CreditNoteCancelled);
    // The ids are bound as one value and cast to an integer array in SQL, so the statement text
    // does not depend on how many ids there are.
    query.bindValue(QStringLiteral(":lines"), integerArray(lineIds));
    if (!query.exec()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    while (query.next()) {
        Returned &line = (*returned)[query.value(0).toInt()];
        line.quantity += query.value(2).toInt();
        line.notes.append(query.value(1).toString());
    }
    return true;
}

namespace {

using Binds = QList<QPair<QString, QVariant>>;

// The credit notes' part and the payments' part of a statement, each left
// out when its tables are not there, united and ordered by kind (1 a credit
// note, 2 a payment) and number; each part bound with its own values. Its
// rows go to read; false with *error set when it fails.
bool runDocuments(const QString &notes, const Binds &noteBinds, const QString &payments, const Binds &paymentBinds,
                  const std::function<void(QSqlQuery &)> &read, QString *error)
{
    Tables tables;
    if (!tablesThere(&tables, error))
        return false;
    QStringList parts;
    if (tables.creditNotes)
        parts << notes;
    if (tables.payments)
        parts << payments;
    // Neither module is there: no rows and no error.
    if (parts.isEmpty())
        return true;
    QSqlQuery query(ThreadConnection::database());
    // Ordering by the kind column and then the number puts credit notes (kind 1) before payments
    // (kind 2).
    query.prepare(parts.join(QLatin1String(" union all ")) + QLatin1String(" order by 1, 2"));
    // Bound only where the statement names them.
    for (const auto &bind : (tables.creditNotes ? noteBinds : Binds()) + (tables.payments ? paymentBinds : Binds()))
        query.bindValue(bind.first, bind.second);
    if (!query.exec()) {
        *error = ThreadConnection::errorText(query);
        return false;
    }
    // read runs only after a successful exec; nothing it does can turn the result into a failure.
    read(query);
    return true;
}

// A document of a row of runDocuments by its kind and number.
QString documentOf(const QSqlQuery &query)
{
    // Any kind other than 1 is shown as a payment.
    const QString document =
        query.value(0).toInt() == 1 ? SettlingDocuments::tr("credit note %1") : SettlingDocuments::tr("payment %1");
    return document.arg(query.value(1).toString());
}

} // namespace

bool SettlingDocuments::takenOffBy(int acquisitionId, QStringList *documents, double *total, QString *error)
{
    // Both outputs are reset before the query, so they hold only this call's rows even on failure.
    documents->clear();
    *total = 0;
    // Only rows with a positive amount count, and cancelled credit notes are left out.
    return runDocuments(
        QStringLiteral("select 1, n.no, n.amount_paid_amount, n.amount_paid_currency from credit_note n where "
                       "n.acquisition_id = :note_purchase and n.status <> :cancelled and n.amount_paid_amount > 0"),
        {{QStringLiteral(":note_purchase"), acquisitionId},
         {QStringLiteral(":cancelled"), PurchaseSettlements::CreditNoteCancelled}},
        QStringLiteral("select 2, p.no, i.amount_paid_amount, i.amount_paid_currency from payment_invoice i inner "
                       "join payment p on p.id = i.payment_id where i.acquisition_id = :payment_purchase and "
                       "i.amount_paid_amount > 0"),
        {{QStringLiteral(":payment_purchase"), acquisitionId}},
        [&](QSqlQuery &query) {
            while (query.next()) {
                // Each row's amount is added to *total as a plain number, whatever currency its
                // row names; the currency only affects the text.
                const Money amount(nullptr, query.value(2).toDouble(), query.value(3).toString());
                *total += amount.getAmount();
                documents->append(documentOf(query) + QLatin1String(" (") + amount.toStringWithDecimals()
                                  + QLatin1Char(')'));
            }
        },
        error);
}

bool SettlingDocuments::referringTo(int acquisitionId, int exceptSupplierId, QStringList *documents, QString *error)
{
    // Unlike takenOffBy, cancelled credit notes count here. A note refers to the purchase either
    // directly or through a line of it that returns one of the purchase's lines.
    documents->clear();
    // No supplier has the id NoValue: every document counts then.
    return runDocuments(
        QStringLiteral("select 1, n.no from credit_note n where n.supplier_id <> :note_supplier and "
                       "(n.acquisition_id = :note_purchase or n.id in (select l.credit_note_id from "
                       "credit_note_detail l inner join acquisition_detail d on d.id = "
                       "l.acquisition_detail_id where d.acquisition_id = :line_purchase))"),
        {{QStringLiteral(":note_supplier"), exceptSupplierId},
         {QStringLiteral(":note_purchase"), acquisitionId},
         {QStringLiteral(":line_purchase"), acquisitionId}},
        QStringLiteral("select distinct 2, p.no from payment_invoice i inner join payment p on p.id = i.payment_id "
                       "where i.acquisition_id = :payment_purchase and p.supplier_id <> :payment_supplier"),
        {{QStringLiteral(":payment_purchase"), acquisitionId}, {QStringLiteral(":payment_supplier"), exceptSupplierId}},
        [documents](QSqlQuery &query) {
            // distinct in the payment part lists a payment once even when it has several invoice
            // rows for the purchase.
            while (query.next())
                documents->append(documentOf(query));
        },
        error);
}
