// Saving supplier payments and credit notes. A payment of 50 purchase
// invoices (each purchase of 10 lines) through BusinessPayment::insert,
// against the same statements written by hand as prepared queries in one
// transaction: the purchases locked with what they owe, the running number,
// the header, the 50 lines and the purchases' re-sum in one statement. A
// credit note of 20 lines against a purchase through
// BusinessCreditNote::insert, against the same by hand: what each purchase
// line has left to return, the running number, the header, the lines with
// their stock-card rows and the purchase's re-sum. One of each side is
// stored and compared first; the sides take turns. With KOVAR_YEAR=1 the
// database is a year's history (YearHistory) and the purchases, payments
// and notes are added on top of it. Needs the KOVAR_TEST_PG* variables (see
// README).

#include "appcontext.h"
#include "benchsaves.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "entityacquisitiondetail.h"
#include "entitycreditnotedetail.h"
#include "entityitemhistory.h"
#include "entitypaymentinvoices.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "ratioreporter.h"
#include "sqltext.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The payment takes 1 from each of the 50 purchases, and each credit note returns one unit from
// each of the 20 lines of the return purchase. The credit-note benchmarks run Iterations / 10
// times, so 10 times each.
constexpr int Purchases = 50;
constexpr int LinesPerPurchase = 10;
constexpr int NoteLines = 20;
constexpr int Iterations = 100;

// This list is filled by storePurchases in insertion order. RawPayment::prepare builds one
// placeholder per entry, so it must run after storePurchases and the list must not change size
// afterwards. The same list is also bound as the array for the re-sum.
QList<int> purchaseIds;
// This is the purchase that every credit note is written against. returnLineIds and returnItemIds
// are parallel lists: index i of each refers to the same purchase line.
int returnPurchaseId = 0;
QList<int> returnLineIds;
QList<int> returnItemIds;
// These are set at the end of storePurchases. payAccountId is bound as the payment's bank and
// noteAccountId as the credit note's bank.
int supplierId = 0;
int payAccountId = 0;
int noteAccountId = 0;
// The highest payment, credit note and purchase ids of a year's history
// the run stands on (0 without one): the run's own documents come after.
int yearPayments = 0;
int yearNotes = 0;
int yearPurchases = 0;

// Column 3 is what the purchase still owes plus whatever payment :payment has already paid on it.
// coalesce gives 0 when that payment has no line for the purchase. write binds -9999 as :payment.
// %1 becomes the ":a0, :a1, ..." list built in prepare. "for update" keeps the purchases locked
// until the transaction ends.
const QString OwedSql = QStringLiteral(
    "select acquisition.id, acquisition.no, acquisition.grandtotal_currency, acquisition.net_due_amount + "
    "coalesce((select sum(payment_invoice.amount_paid_amount) from payment_invoice where payment_invoice.payment_id "
    "= :payment and payment_invoice.acquisition_id = acquisition.id), 0) from acquisition where acquisition.id in "
    "(%1) order by acquisition.id for update");
// Each table summed once for all the purchases, in one statement.
// What was taken off counts at most what the purchase owed.
const QString Counted =
    QStringLiteral("least(t.taken, greatest(acquisition.grandtotal_amount - acquisition.amount_paid_amount, 0))");
// Each listed purchase is recomputed from what it has taken. That is its credit notes whose status
// is not 4, each note counting at most its own grand total, plus all its payment lines. The result
// is capped by Counted. For example, with grand total 100, amount paid 0 and payments of 2, the
// taken and counted values are both 2, net due is 98, and status is 3, because 98 is not <= 0 and
// 0 + 2 > 0. The left joins from unnest keep a row for every id even with nothing taken, which
// resum's row count relies on. arg replaces all three %1 markers.
const QString ResumSql =
    QStringLiteral(
        "update acquisition set other_payment_amount = %1, other_payment_currency = acquisition.grandtotal_currency, "
        "net_due_amount = acquisition.grandtotal_amount - acquisition.amount_paid_amount - %1, net_due_currency = "
        "acquisition.grandtotal_currency, status = case when acquisition.grandtotal_amount - "
        "acquisition.amount_paid_amount - %1 <= 0 then 1 when acquisition.amount_paid_amount + %1 > 0 then 3 "
        "else 2 end, version = acquisition.version + 1, updatedby = -9999, updatedtime = now() from (select ids.id, "
        "coalesce(c.taken, 0) + coalesce(p.taken, 0) as taken from unnest(cast(:ids as integer[])) as ids(id) "
        "left join (select acquisition_id, sum(least(amount_paid_amount, grandtotal_amount)) as taken from "
        "credit_note where acquisition_id = any(cast(:credit_ids as integer[])) and status <> 4 group by "
        "acquisition_id) c on c.acquisition_id = ids.id left join (select acquisition_id, sum(amount_paid_amount) "
        "as taken from payment_invoice where acquisition_id = any(cast(:payment_ids as integer[])) group by "
        "acquisition_id) p on p.acquisition_id = ids.id) t where acquisition.id = t.id")
        .arg(Counted);
// One statement advances the running number and returns the value it had before the advance, with
// no_zero and format. Updating the row locks it, so two transactions cannot draw the same value.
const QString KeySql = QStringLiteral(
    "update keytable set next_id = next_id + increment_by, updatedBy = -9999, updatedTime = now(), version = version "
    "+ 1 where key_name = :key returning next_id - increment_by, no_zero, format");

// Executes an already prepared and bound statement. On failure it copies the driver's error text
// into *error, which must not be null.
bool run(QSqlQuery &query, QString *error)
{
    if (query.exec())
        return true;
    *error = query.lastError().text();
    return false;
}

// Returns an empty string on failure. If the key row does not exist, next() fails and *error is
// left as it was. Otherwise the number is the current date and time formatted with the row's
// format, followed by the drawn value right-aligned with zeros to no_zero digits. For example,
// value 7 with width 5 gives "00007".
QString drawNumber(QSqlQuery &key, const QString &name, QString *error)
{
    key.bindValue(QStringLiteral(":key"), name);
    if (!run(key, error) || !key.next())
        return QString();
    const QString number = QDateTime::currentDateTime().toString(key.value(2).toString())
        + QStringLiteral("%1").arg(key.value(0).toInt(), key.value(1).toInt(), 10, QLatin1Char('0'));
    // Releasing the result lets the same prepared statement be executed again on the next draw.
    key.finish();
    return number;
}

// The purchases re-summed; false with *error unless each was.
bool resum(QSqlQuery &resum, const QList<int> &ids, QString *error)
{
    // The same array text goes to each of the statement's three separately named placeholders.
    const QString array = integerArray(ids);
    resum.bindValue(QStringLiteral(":ids"), array);
    resum.bindValue(QStringLiteral(":credit_ids"), array);
    resum.bindValue(QStringLiteral(":payment_ids"), array);
    if (!run(resum, error))
        return false;
    // Each id joins at most one acquisition row, so a purchase that does not exist leaves the
    // count short of ids.size().
    if (resum.numRowsAffected() == ids.size())
        return true;
    *error = QStringLiteral("a purchase is missing");
    return false;
}

// A document's statements by hand, in one transaction; false with *error.
class RawDocument
{
public:
    virtual ~RawDocument() = default;

    bool save(QString *error)
    {
        return writeInTransaction([this](QString *failed) { return write(failed); }, error);
    }

private:
    // Must run every statement of one document and return false with *error set to stop the save.
    virtual bool write(QString *error) = 0;
};

// The payment's statements.
class RawPayment : public RawDocument
{
public:
    // Builds one placeholder per purchase id, for example :a0 to :a49 for 50 ids. The header and
    // line literals match what paymentThroughBusiness asks for: currency Rp and 1 paid on each
    // purchase, so the stored rows can compare equal.
    bool prepare(QString *error)
    {
        QStringList marks;
        for (int i = 0; i < purchaseIds.size(); ++i)
            marks << QStringLiteral(":a%1").arg(i);
        return prepareStatements({{&m_owed, OwedSql.arg(marks.join(QLatin1String(", ")))},
                                  {&m_key, KeySql},
                                  {&m_head,
                                   QStringLiteral(
                                       "insert into payment (payment_type, supplier_id, no, check_no, payment_date, "
                                       "note, grandtotal_currency, grandtotal_amount, bank_id, noref, createdBy, "
                                       "createdTime, version) values (1, :supplier, :no, '', :day, '', 'Rp', :total, "
                                       ":bank, '', -9999, now(), 1) returning id")},
                                  {&m_line,
                                   QStringLiteral(
                                       "insert into payment_invoice (payment_id, acquisition_id, amount_paid_currency, "
                                       "amount_paid_amount, amount_due_currency, amount_due_amount, createdBy, "
                                       "createdTime, version) values (:payment, :purchase, 'Rp', 1, 'Rp', 1, -9999, "
                                       "now(), 1)")},
                                  {&m_resum, ResumSql}},
                                 error);
    }

private:
    // The order is: lock the purchases and check what they owe, draw the number, insert the
    // header, insert the lines, and re-sum last so the new lines count.
    bool write(QString *error) override
    {
        m_owed.bindValue(QStringLiteral(":payment"), -9999);
        for (int i = 0; i < purchaseIds.size(); ++i)
            m_owed.bindValue(QStringLiteral(":a%1").arg(i), purchaseIds.at(i));
        if (!run(m_owed, error))
            return false;
        while (m_owed.next()) {
            // Each purchase must still owe at least 1, since this payment takes 1 from each.
            if (m_owed.value(3).toDouble() < 1) {
                *error = QStringLiteral("nothing owed");
                return false;
            }
        }
        const QString number = drawNumber(m_key, QStringLiteral("TPH"), error);
        if (number.isEmpty())
            return false;
        m_head.bindValue(QStringLiteral(":supplier"), supplierId);
        m_head.bindValue(QStringLiteral(":no"), number);
        m_head.bindValue(QStringLiteral(":day"), QDate::currentDate());
        // One per purchase: 50 purchases give 50.0.
        m_head.bindValue(QStringLiteral(":total"), double(purchaseIds.size()));
        m_head.bindValue(QStringLiteral(":bank"), payAccountId);
        // The returning id is only readable after next(). finish frees the result before the
        // statement runs again.
        if (!run(m_head, error) || !m_head.next())
            return false;
        const int id = m_head.value(0).toInt();
        m_head.finish();
        // Only the header id and the purchase vary per line; the amounts are fixed in the
        // statement.
        for (int purchase : qAsConst(purchaseIds)) {
            m_line.bindValue(QStringLiteral(":payment"), id);
            m_line.bindValue(QStringLiteral(":purchase"), purchase);
            if (!run(m_line, error))
                return false;
        }
        return resum(m_resum, purchaseIds, error);
    }

    QSqlQuery m_owed, m_key, m_head, m_line, m_resum;
};

// The credit note's statements.
class RawNote : public RawDocument
{
public:
    // Builds placeholders :l0 to :l19 for the return lines. m_left counts returns only from notes
    // whose status is not 4 and whose id is not -9999. m_line returns its id because the
    // stock-card row needs it as tran_id.
    bool prepare(QString *error)
    {
        QStringList marks;
        for (int i = 0; i < returnLineIds.size(); ++i)
            marks << QStringLiteral(":l%1").arg(i);
        return prepareStatements(
            {{&m_left,
              QStringLiteral("select d.id, d.qty - coalesce((select sum(l.qty_returned) from "
                             "credit_note_detail l join credit_note n on n.id = l.credit_note_id where "
                             "l.acquisition_detail_id = d.id and n.status <> 4 and n.id <> -9999), 0) "
                             "from acquisition_detail d where d.id in (")
                  + marks.join(QLatin1String(", ")) + QLatin1Char(')')},
             {&m_key, KeySql},
             {&m_head,
              QStringLiteral(
                  "insert into credit_note (credit_note_date, note, supplier_id, no, apply_to_invoice, "
                  "acquisition_id, sub_total_currency, sub_total_amount, disc_perc, discount_currency, "
                  "discount_amount, grandtotal_currency, grandtotal_amount, amount_paid_currency, "
                  "amount_paid_amount, change_currency, change_amount, status, bank_id, createdBy, "
                  "createdTime, version) values (:day, '', :supplier, :no, true, :purchase, 'Rp', :total1, "
                  "0, 'Rp', 0, 'Rp', :total2, 'Rp', :total3, 'Rp', 0, 1, :bank, -9999, now(), 1) returning id")},
             {&m_line,
              QStringLiteral("insert into credit_note_detail (credit_note_id, item_id, qty, qty_returned, "
                             "acquisition_detail_id, price_each_currency, price_each_amount, "
                             "discount_currency, discount_amount, total_price_currency, total_price_amount, "
                             "discount_percentage, createdBy, createdTime, version) values (:note, :item, "
                             "10000, 1, :line, 'Rp', 1000, 'Rp', 0, 'Rp', 1000, 0, -9999, now(), 1) "
                             "returning id")},
             {&m_card,
              QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                             "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdBy, "
                             "createdTime, version) values (:day, :item, 0, 1, 0, 'Rp', 1000, :type, :line, "
                             ":no, -9999, now(), 1)")},
             {&m_resum, ResumSql}},
            error);
    }

private:
    // The order is: check what is left per line, draw the number, insert the header, insert each
    // line with its stock-card row, and re-sum the one purchase.
    bool write(QString *error) override
    {
        for (int i = 0; i < returnLineIds.size(); ++i)
            m_left.bindValue(QStringLiteral(":l%1").arg(i), returnLineIds.at(i));
        if (!run(m_left, error))
            return false;
        int lines = 0;
        // The rows are counted so that a line id with no acquisition_detail row is caught. Each
        // line must have at least 1 left, because each note returns 1 per line.
        while (m_left.next()) {
            ++lines;
            if (m_left.value(1).toInt() < 1) {
                *error = QStringLiteral("nothing left to return");
                return false;
            }
        }
        if (lines != returnLineIds.size()) {
            *error = QStringLiteral("a purchase line is missing");
            return false;
        }
        const QString number = drawNumber(m_key, QStringLiteral("NR"), error);
        if (number.isEmpty())
            return false;
        // 1000 per line for 20 lines gives 20000. It is bound three times because the header
        // repeats it in three separately named columns.
        const double total = 1000.0 * returnLineIds.size();
        m_head.bindValue(QStringLiteral(":day"), QDate::currentDate());
        m_head.bindValue(QStringLiteral(":supplier"), supplierId);
        m_head.bindValue(QStringLiteral(":no"), number);
        m_head.bindValue(QStringLiteral(":purchase"), returnPurchaseId);
        m_head.bindValue(QStringLiteral(":total1"), total);
        m_head.bindValue(QStringLiteral(":total2"), total);
        m_head.bindValue(QStringLiteral(":total3"), total);
        m_head.bindValue(QStringLiteral(":bank"), noteAccountId);
        if (!run(m_head, error) || !m_head.next())
            return false;
        const int id = m_head.value(0).toInt();
        m_head.finish();
        for (int i = 0; i < returnLineIds.size(); ++i) {
            m_line.bindValue(QStringLiteral(":note"), id);
            m_line.bindValue(QStringLiteral(":item"), returnItemIds.at(i));
            m_line.bindValue(QStringLiteral(":line"), returnLineIds.at(i));
            // next() is needed to read the returning id, which becomes the stock-card row's
            // tran_id.
            if (!run(m_line, error) || !m_line.next())
                return false;
            const int lineId = m_line.value(0).toInt();
            m_line.finish();
            m_card.bindValue(QStringLiteral(":day"), QDate::currentDate());
            m_card.bindValue(QStringLiteral(":item"), returnItemIds.at(i));
            m_card.bindValue(QStringLiteral(":type"), int(EntityItemHistory::CREDIT_NOTE));
            m_card.bindValue(QStringLiteral(":line"), lineId);
            m_card.bindValue(QStringLiteral(":no"), number);
            if (!run(m_card, error))
                return false;
        }
        // Only the return purchase is re-summed, so resum expects exactly one updated row.
        return resum(m_resum, {returnPurchaseId}, error);
    }

    QSqlQuery m_left, m_key, m_head, m_line, m_card, m_resum;
};

// These live at file scope, so sameRows and the raw benchmarks share one set of prepared
// statements. main prepares them before either uses them.
RawPayment rawPayment;
RawNote rawNote;

// Each call builds a new payment of the same purchases with 1 each. It uses supplier code S1, the
// same code storePurchases used.
bool paymentThroughBusiness(QString *error)
{
    QList<PayablesFixture::Invoice> invoices;
    for (int id : qAsConst(purchaseIds))
        invoices.append({id, 1});
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate::currentDate(), invoices);
    BusinessPayment *business = PosBusinessRegistry::instance()->getPayment();
    if (business->insert(payment.get()))
        return true;
    *error = business->errorString();
    return false;
}

bool noteThroughBusiness(QString *error)
{
    // find's result is held in a unique_ptr, so it is deleted on return. Because it is declared
    // before note, it outlives the note built from it.
    std::unique_ptr<EntityAcquisition> purchase(
        static_cast<EntityAcquisition *>(PosBusinessRegistry::instance()->getPurchases()->find(returnPurchaseId)));
    QList<PayablesFixture::Return> returns;
    // There are twenty entries, i from 0 to 19, each with 1, matching the raw side's one unit
    // returned per line.
    for (int i = 0; i < NoteLines; ++i)
        returns.append({i, 1});
    auto note = PayablesFixture::newReturn(purchase.get(), QDate::currentDate(), returns);
    BusinessCreditNote *business = PosBusinessRegistry::instance()->getCreditNote();
    if (business->insert(note.get()))
        return true;
    *error = business->errorString();
    return false;
}

// Runs sql on the default connection and joins each row's values with '|' and the rows with
// newlines. A failed query returns its error text instead, and no rows give an empty string.
QString rowsOf(const QString &sql)
{
    QSqlQuery query;
    QStringList rows;
    if (!query.exec(sql))
        return query.lastError().text();
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char('\n'));
}

// One document saved by each side (program first), whose rows the
// statement reads as "%1(id)" of its table's ids above "%2" (after) stands
// for the first or the last; false with *error unless both read the same.
template<class Program, class Raw>
bool sameDocuments(const char *kind, Program program, Raw raw, const QString &rows, int after, QString *error)
{
    QString saved;
    if (!program(&saved) || !raw(&saved)) {
        *error = QLatin1String(kind) + QStringLiteral(": ") + saved;
        return false;
    }
    const QString first = rowsOf(rows.arg(QStringLiteral("min")).arg(after));
    const QString second = rowsOf(rows.arg(QStringLiteral("max")).arg(after));
    if (first == second && !first.isEmpty())
        return true;
    *error = QStringLiteral("the %1s differ:\n").arg(QLatin1String(kind)) + first + QStringLiteral("\n--\n") + second;
    return false;
}

// The last stored document of each side, less ids, numbers and times.
bool sameRows(QString *error)
{
    // coalesce makes null and empty text read alike, and the numeric(20,2) casts make both sides'
    // amounts print the same way.
    const QString payment = QStringLiteral(
        "select p.payment_type, p.supplier_id, coalesce(p.check_no, ''), p.payment_date, coalesce(p.note, ''), "
        "p.grandtotal_currency, p.grandtotal_amount::numeric(20,2), p.bank_id, coalesce(p.noref, ''), "
        "l.acquisition_id, "
        "l.amount_paid_currency, l.amount_paid_amount::numeric(20,2), l.amount_due_amount::numeric(20,2) from payment "
        "p join payment_invoice l on l.payment_id = p.id where p.id = (select %1(id) from payment where id > %2) order "
        "by l.id");
    // Stock-card rows are joined to the note lines through tran_id, so a missing card row drops
    // that line from the comparison.
    const QString note = QStringLiteral(
        "select n.credit_note_date, coalesce(n.note, ''), n.supplier_id, n.apply_to_invoice, n.acquisition_id, "
        "n.grandtotal_amount::numeric(20,2), n.amount_paid_amount::numeric(20,2), n.status, n.bank_id, d.item_id, "
        "d.qty, d.qty_returned, d.acquisition_detail_id, d.total_price_amount::numeric(20,2), h.qty_out, h.tran_type, "
        "h.trans_date from credit_note n join credit_note_detail d on d.credit_note_id = n.id join item_history h on "
        "h.tran_id = d.id and h.tran_type = 4 where n.id = (select %1(id) from credit_note where id > %2) order by "
        "d.id");
    // The payments are compared first; if they fail, no credit notes are stored.
    if (!sameDocuments(
            "payment", paymentThroughBusiness, [](QString *failed) { return rawPayment.save(failed); }, payment,
            yearPayments, error)
        || !sameDocuments(
            "credit note", noteThroughBusiness, [](QString *failed) { return rawNote.save(failed); }, note, yearNotes,
            error))
        return false;
    // Both re-summed: every purchase paid 2, the returned one 2 x 20,000.
    const QString owed =
        rowsOf(QStringLiteral("select count(*) filter (where other_payment_amount = 2), count(*) filter (where "
                              "other_payment_amount = 40000) from acquisition where id > %1")
                   .arg(yearPurchases));
    // Each of the 50 purchases got 1 from each side's payment, giving 2. The return purchase got
    // 20000 from each side's note, giving 40000. The expected text is therefore "50|1". The id >
    // yearPurchases filter limits the count to this run's purchases.
    if (owed != QStringLiteral("%1|1").arg(Purchases)) {
        *error = QStringLiteral("the purchases were not re-summed alike: ") + owed;
        return false;
    }
    return true;
}

// Each iteration stores one more document. The first failure is reported through fail and ends the
// loop.
template<class Save> void timeSave(benchmark::State &state, Save save)
{
    QString error;
    for (auto _ : state) {
        if (!save(&error)) {
            fail(state, error);
            return;
        }
    }
}

void BM_Payment_Business(benchmark::State &state)
{
    timeSave(state, paymentThroughBusiness);
}

void BM_Payment_Raw(benchmark::State &state)
{
    timeSave(state, [](QString *error) { return rawPayment.save(error); });
}

void BM_CreditNote_Business(benchmark::State &state)
{
    timeSave(state, noteThroughBusiness);
}

void BM_CreditNote_Raw(benchmark::State &state)
{
    timeSave(state, [](QString *error) { return rawNote.save(error); });
}

BENCHMARK(BM_Payment_Business)->Unit(benchmark::kMillisecond)->Iterations(Iterations);
BENCHMARK(BM_Payment_Raw)->Unit(benchmark::kMillisecond)->Iterations(Iterations);
BENCHMARK(BM_CreditNote_Business)->Unit(benchmark::kMillisecond)->Iterations(Iterations / 10);
BENCHMARK(BM_CreditNote_Raw)->Unit(benchmark::kMillisecond)->Iterations(Iterations / 10);

// The items are stored first because the purchases refer to them. A -1 among the returned ids is
// treated as a failed store. The 50 paid purchases all use the first 10 items.
bool storePurchases(QString *error)
{
    QList<int> items;
    for (int i = 1; i <= NoteLines; ++i)
        items << StockFixture::storeItem(QStringLiteral("GOODS%1").arg(i), 0);
    if (items.contains(-1)) {
        *error = QStringLiteral("could not store the items");
        return false;
    }
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    QList<PurchasingFixture::Line> lines;
    for (int i = 0; i < LinesPerPurchase; ++i)
        lines.append({items.at(i), 10});
    for (int i = 0; i < Purchases; ++i) {
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate::currentDate(), lines, 1000);
        if (!purchases->insert(purchase.get())) {
            *error = purchases->errorString();
            return false;
        }
        // getId is read after insert, so the ids are the stored ones, in insertion order.
        purchaseIds << purchase->getId();
    }
    // The returns: 20 lines of 10 units, each unit returned once per note.
    QList<PurchasingFixture::Line> returned;
    for (int item : qAsConst(items))
        returned.append({item, 10000});
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate::currentDate(), returned, 1000);
    if (!purchases->insert(purchase.get())) {
        *error = purchases->errorString();
        return false;
    }
    returnPurchaseId = purchase->getId();
    // The order of getDetails sets the index pairing of returnLineIds and returnItemIds.
    for (EntityAcquisitionDetail *line : purchase->getDetails()) {
        returnLineIds << line->getId();
        returnItemIds << line->getItem()->getId();
    }
    // The supplier is looked up by code S1, the code both fixtures are given. The accounts are
    // looked up by the codes 1020 and 2000 as they stand.
    supplierId = TestDatabase::scalar(QStringLiteral("select id from supplier where kode = 'S1'")).toInt();
    payAccountId = PayablesFixture::accountId(QStringLiteral("1020"));
    noteAccountId = PayablesFixture::accountId(QStringLiteral("2000"));
    return true;
}

}

// Setup runs in order: database, purchases, prepared raw statements (which need the ids), then one
// compared document of each kind. Only after that do the benchmarks run and the ratios print. Any
// setup failure drops the current database and exits with 1.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QString error;
    // The highest existing ids are recorded so that the comparison and re-sum checks look only
    // above them.
    if (YearHistory::yearAsked()) {
        // The installer made the tables, accounts and running numbers; the
        // fixture's supplier is added to the history's.
        if (!YearHistory::buildBackOfficeYear(app.arguments()))
            return 1;
        yearPayments = TestDatabase::scalar(QStringLiteral("select max(id) from payment")).toInt();
        yearNotes = TestDatabase::scalar(QStringLiteral("select max(id) from credit_note")).toInt();
        yearPurchases = TestDatabase::scalar(QStringLiteral("select max(id) from acquisition")).toInt();
    } else {
        // Modules are registered before the fresh database and its tables are created.
        PayablesFixture::registerModules();
        if (!TestDatabase::createFresh(&error)) {
            std::fprintf(stderr, "No database: %s\n", qPrintable(error));
            return 1;
        }
        if (!PayablesFixture::createTables()) {
            std::fprintf(stderr, "Could not set up: %s\n", qPrintable(error));
            TestDatabase::dropCurrent();
            return 1;
        }
    }
    if (!storePurchases(&error) || !rawPayment.prepare(&error) || !rawNote.prepare(&error) || !sameRows(&error)) {
        std::fprintf(stderr, "Could not set up: %s\n", qPrintable(error));
        TestDatabase::dropCurrent();
        return 1;
    }
    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    // The reporter keeps each benchmark's time, so ratio can read them by name after the run.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Business time is divided by raw time, and 0 is printed when the raw time is 0. For example,
    // 6 ms over 4 ms prints 1.50x, which meets the goal.
    const auto ratio = [&](const char *what, const char *business, const char *raw) {
        const double b = reporter.timeOf(business);
        const double r = reporter.timeOf(raw);
        std::printf("%s, business/raw: %.2f ms / %.2f ms = %.2fx (goal <= 1.5x)\n", what, b, r, r > 0 ? b / r : 0.0);
    };
    std::printf("\n");
    ratio("supplier payment of 50 purchases of 10 lines", "BM_Payment_Business", "BM_Payment_Raw");
    ratio("credit note of 20 lines against a purchase", "BM_CreditNote_Business", "BM_CreditNote_Raw");
    // endRun's result becomes the exit code.
    return endRun();
}
