// The legacy converter. A legacy database of 10,000 purchases of 5 lines
// and 5,000 supplier payments of 2 purchases each (built by the converter
// tests' LegacySource; `bench_converter [purchases]` sets another size, with
// half as many payments) converted into an installed database by
// KovarConverter on a thread of its own, as the converter dialog runs it,
// through the business objects; against a floor written by hand on the
// same source: the headers read once and each document's lines with a
// prepared statement, as the converter reads them, and each document
// written in one transaction by one prepared statement that looks up its
// supplier, account, items or purchases and writes the header, the lines
// and the stock-card rows (a payment: and re-sums the purchases it pays).
// The converter's first run brings the master data. After every conversion the
// documents written are compared, counts and sums to the minor unit and a
// digest of every row less ids and times, with the converter's first run,
// then deleted outside the timing. The sides take turns. Needs the
// KOVAR_TEST_PG* variables (see README).

#include "benchfailures.h"
#include "benchsaves.h"
#include "entityacquisition.h"
#include "entityitemhistory.h"
#include "entitypayment.h"
#include "installerfixture.h"
#include "legacysource.h"
#include "legacyvalues.h"
#include "money.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "ratioreporter.h"
#include "testdatabase.h"

#include <QCoreApplication>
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

// Benchmarks converting a legacy purchase and payment database two ways and checks that both give
// the same stored rows. convertThroughProgram drives the converter and accepts only the expected
// progress messages. Floor reads the same legacy rows and writes each document with one prepared
// statement in its own transaction. firstRun converts once through the converter, records
// storedDocuments as the reference and deletes the documents, so every timed round starts without
// them. checkAndDelete compares each round's rows with that reference and deletes them again. main
// builds the database, runs both benchmarks and prints the time ratio and the throughput.
constexpr int LinesPerPurchase = 5;
constexpr int PurchasesPerPayment = 2;
// Both counts can be replaced by the command-line size in main before anything is built, so they
// are not constants.
int purchases = 10000;
int payments = 5000;

// Connection name of the second connection that Floor reads the legacy tables through, apart from
// the default connection it writes on.
const QString FloorSource = QStringLiteral("FLOORSOURCE");

// What the converter sends besides the steps' titles and "done" on the
// documents: nothing, when every document was stored.
QStringList documentMessages;

// The first parameter is ignored; the function has the same two-pointer shape as the floor's
// lambda in BM_Convert_Floor, so timeSaves can take either side.
bool convertThroughProgram(QString *, QString *error)
{
    // A large source takes minutes on a loaded machine.
    const QList<QPair<int, QString>> lines = LegacySource::convert(QString(), 3600 * 1000);
    // An empty result is read as a conversion that did not finish, so the run fails even when no
    // message went wrong.
    const bool finished = !lines.isEmpty();
    QStringList messages;
    for (const auto &line : lines)
        messages.append(line.second);
    // Only the messages from "Converting purchases" on are compared, which drops the master-data
    // steps before it; when that title is missing, every message is kept, so the error shows the
    // whole run.
    const int first = messages.indexOf(QStringLiteral("Converting purchases"));
    documentMessages = first < 0 ? messages : messages.mid(first);
    // Exactly four messages pass. Any extra message about a document, such as one not stored,
    // makes the lists differ, and the run fails with all the messages joined by " | ".
    const QStringList expected {QStringLiteral("Converting purchases"), QStringLiteral("done"),
                                QStringLiteral("Converting payment"), QStringLiteral("done")};
    if (finished && documentMessages == expected)
        return true;
    *error = QStringLiteral("the converter: ") + documentMessages.join(QLatin1String(" | "));
    return false;
}

// Copies the query's last error into the out-parameter and returns false, so callers can fail with
// one return statement.
bool failed(QSqlQuery &query, QString *error)
{
    *error = query.lastError().text();
    return false;
}

// The documents written by hand, one transaction and one statement each.
class Floor
{
public:
    // Must run before convert. It opens the source connection and prepares all four statements
    // once, so each document only binds values and executes.
    bool prepare(QString *error)
    {
        // The source connection uses the same host, port, user and database as the test database,
        // but under its own name, so the line reads are on a connection that the write
        // transactions do not use.
        QSqlDatabase source = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), FloorSource);
        source.setHostName(TestDatabase::host());
        source.setPort(TestDatabase::port());
        source.setUserName(TestDatabase::user());
        source.setPassword(TestDatabase::password());
        source.setDatabaseName(TestDatabase::currentName());
        if (!source.open()) {
            *error = source.lastError().text();
            return false;
        }
        // The two line queries run on the source connection and the two writes on the default one,
        // which is the connection inTransaction begins and commits on.
        m_purchaseLines = QSqlQuery(source);
        m_paymentLines = QSqlQuery(source);
        m_purchase = QSqlQuery(QSqlDatabase::database());
        m_payment = QSqlQuery(QSqlDatabase::database());
        // The line results are only read forward, once per document.
        m_purchaseLines.setForwardOnly(true);
        m_paymentLines.setForwardOnly(true);
        // The purchase statement binds 24 values by position: 18 for the header in v, five arrays
        // for the lines and the item-history type. The header insert is skipped when a purchase
        // with that number exists, so the lines and history rows that depend on h insert nothing.
        // The supplier, bank and item codes are looked up case-insensitively. Unnest with
        // ordinality and "order by x.ord" keeps the legacy line order in the inserted ids.
        const bool ok = m_purchaseLines.prepare(QStringLiteral("select * from tblbelidetail where nonota=?"))
            && m_paymentLines.prepare(QStringLiteral("select * from tblbayarbelidetail where idbeli=?"))
            && m_purchase.prepare(QStringLiteral(
                "with v as (select ?::text as no, ?::date as day, ?::date as due, ?::text as note, ?::text as "
                "supplier, ?::text as invoice, ?::text as bank, ?::text as cur, ?::numeric as sub, ?::numeric as "
                "disc_perc, ?::numeric as disc, ?::numeric as tax_perc, ?::numeric as tax, ?::numeric as total, "
                "?::numeric as paid, ?::numeric as due_amount, ?::numeric as other, ?::int as status), "
                "h as (insert into acquisition (purchase_date, due_date, note, supplier_id, no, invoice_no, "
                "waiting_bill, apply_to_po, po_id, sub_total_currency, sub_total_amount, disc_perc, "
                "discount_currency, discount_amount, tax_perc, tax_currency, tax_amount, grandtotal_currency, "
                "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, net_due_amount, "
                "other_payment_currency, other_payment_amount, status, bank_id, createdBy, createdTime, version) "
                "select v.day, v.due, v.note, (select id from supplier where lower(kode) = lower(v.supplier)), v.no, "
                "v.invoice, false, false, null, v.cur, v.sub, v.disc_perc, v.cur, v.disc, v.tax_perc, v.cur, v.tax, "
                "v.cur, v.total, v.cur, v.paid, v.cur, v.due_amount, v.cur, v.other, v.status, (select id from bank "
                "where lower(kode) = lower(v.bank)), -9999, now(), 1 from v where not exists (select 1 from "
                "acquisition where no = v.no) returning id), "
                "l as (insert into acquisition_detail (acquisition_id, item_id, qty, qty_ordered, po_detail_id, "
                "price_each_currency, price_each_amount, discount_currency, discount_amount, total_price_currency, "
                "total_price_amount, discount_percentage, createdBy, createdTime, version) select h.id, (select id "
                "from item where lower(kode) = lower(x.code)), x.qty, 0, null, v.cur, x.price, v.cur, x.disc, "
                "v.cur, x.total, 0, -9999, now(), 1 from h, v, unnest(?::text[], ?::int[], ?::numeric[], "
                "?::numeric[], ?::numeric[]) with ordinality as x(code, qty, price, disc, total, ord) order by x.ord "
                "returning id, item_id, qty, price_each_amount) "
                "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, unit_price_currency, "
                "unit_price_amount, tran_type, tran_id, no, createdBy, createdTime, version) select v.day, "
                "l.item_id, l.qty, 0, 0, v.cur, l.price_each_amount, ?::int, l.id, v.no, null, now(), 1 from l, v "
                "order by l.id"))
            && m_payment.prepare(QStringLiteral(
                "with v as (select ?::text as no, ?::int as type, ?::text as supplier, ?::text as check_no, "
                "?::date as day, ?::text as note, ?::text as cur, ?::numeric as total, ?::text as bank, ?::text as "
                "noref), "
                "h as (insert into payment (payment_type, supplier_id, no, check_no, payment_date, note, "
                "grandtotal_currency, grandtotal_amount, bank_id, noref, createdBy, createdTime, version) select "
                "v.type, (select id from supplier where lower(kode) = lower(v.supplier)), v.no, v.check_no, v.day, "
                "v.note, v.cur, v.total, (select id from bank where lower(kode) = lower(v.bank)), v.noref, -9999, "
                "now(), 1 from v where not exists (select 1 from payment where no = v.no) returning id), "
                "l as (insert into payment_invoice (payment_id, acquisition_id, amount_paid_currency, "
                "amount_paid_amount, amount_due_currency, amount_due_amount, createdBy, createdTime, version) select "
                "h.id, (select id from acquisition where no = x.purchase), v.cur, x.paid, v.cur, x.due, -9999, "
                "now(), 1 from h, v, unnest(?::text[], ?::numeric[], ?::numeric[]) with ordinality as x(purchase, "
                "paid, due, ord) order by x.ord returning acquisition_id, amount_paid_amount), "
                "t as (select l.acquisition_id as id, sum(l.amount_paid_amount) + coalesce((select "
                "sum(amount_paid_amount) from payment_invoice p where p.acquisition_id = l.acquisition_id), 0) + "
                "coalesce((select sum(amount_paid_amount) from credit_note c where c.acquisition_id = "
                "l.acquisition_id and c.status <> 4), 0) as taken from l group by l.acquisition_id) "
                "update acquisition a set other_payment_amount = t.taken, other_payment_currency = "
                "a.grandtotal_currency, net_due_amount = a.grandtotal_amount - a.amount_paid_amount - t.taken, "
                "net_due_currency = a.grandtotal_currency, status = case when a.grandtotal_amount - "
                "a.amount_paid_amount - t.taken <= 0 then ?::int when a.amount_paid_amount + t.taken > 0 then "
                "?::int else ?::int end, version = a.version + 1, updatedby = -9999, updatedtime = now() from t where "
                "a.id = t.id "
                "returning a.net_due_amount"));
        // The four error texts are joined, so the text of whichever statement failed appears
        // whatever its position.
        if (!ok)
            *error = m_purchaseLines.lastError().text() + m_paymentLines.lastError().text()
                + m_purchase.lastError().text() + m_payment.lastError().text();
        return ok;
    }

    // Purchases are written before payments, because each payment line looks up its acquisition by
    // purchase number. The first document that fails stops the whole run.
    bool convert(QString *error)
    {
        // Read whole, as the converter reads them: the lines are read on
        // the same connection meanwhile.
        QSqlQuery headers(QSqlDatabase::database(FloorSource));
        // The header result is read row by row while each document's lines are queried on the same
        // source connection.
        if (!headers.exec(QStringLiteral("select * from tblbeli")))
            return failed(headers, error);
        while (headers.next()) {
            // Each purchase commits alone, so a failure rolls back only that document, and the
            // loop then returns false.
            if (!inTransaction([&] { return writePurchase(headers.record(), error); }, error))
                return false;
        }
        if (!headers.exec(QStringLiteral("select * from tblbayarbeli")))
            return failed(headers, error);
        while (headers.next()) {
            if (!inTransaction([&] { return writePayment(headers.record(), error); }, error))
                return false;
        }
        return true;
    }

private:
    // Begins a transaction on the default connection, runs write and commits only if it succeeded.
    // On a failed write or a failed commit it rolls back and returns false, keeping the error text
    // write set.
    template<class Write> bool inTransaction(Write write, QString *error)
    {
        QSqlDatabase db = QSqlDatabase::database();
        if (!db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        if (write() && db.commit())
            return true;
        db.rollback();
        return false;
    }

    // Builds a PostgreSQL array literal with every element double-quoted, and backslashes and
    // quotes escaped. For example, the values A1 and a"b give {"A1","a\"b"}. An empty list gives
    // {}, which unnest turns into no rows.
    static QString array(const QStringList &values)
    {
        QStringList quoted;
        for (QString value : values)
            quoted << QLatin1Char('"')
                    + value.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                          .replace(QLatin1Char('"'), QLatin1String("\\\""))
                    + QLatin1Char('"');
        return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
    }

    // Turns a raw amount back into a decimal through Money and prints it with 17 significant
    // digits, so the double sent to the numeric parameter is not rounded on the way.
    static QString amount(qint64 raw, const QString &currency)
    {
        const std::unique_ptr<Money> money(Money::fromRaw(raw, currency));
        return QString::number(money->getAmount(), 'g', 17);
    }

    // Converts a legacy decimal into Money's raw integer. Amounts are added and multiplied in this
    // form, then printed again by amount.
    static qint64 raw(double value)
    {
        const Money money(nullptr, value, QString());
        return money.getRawAmount();
    }

    bool writePurchase(const QSqlRecord &row, QString *error)
    {
        using namespace LegacyValues;
        // A purchase without a number is skipped and counts as written; a payment without one
        // fails instead.
        const QString no = code(row, "nonota");
        if (no.isEmpty())
            return true;
        // The currency that a Money built without one reports is used for every amount of the
        // document.
        const QString currency = Money(nullptr, 0.0, QString()).getCurrency();
        const qint64 subtotal = raw(number(row, "stpajak"));
        const double taxPercentage = number(row, "pajak");
        const qint64 total = raw(number(row, "total"));
        // Cash, deposit and credit were all paid with the purchase; other
        // payments are the payments stored since.
        const qint64 paid = raw(number(row, "tunai")) + raw(number(row, "deposit")) + raw(number(row, "kredit"));
        // No later payment exists yet when a purchase is written; writePayment sets
        // other_payment_amount and net_due_amount when it pays the purchase.
        const qint64 other = 0;
        const qint64 remaining = total - paid;
        // For example, a total of 100 with 40 paid leaves 60, so the purchase is PARTIALLY_PAID;
        // 100 paid gives FULL_PAID, and nothing paid gives UNPAID.
        const int status = remaining <= 0 ? EntityAcquisition::FULL_PAID
            : paid > 0                    ? EntityAcquisition::PARTIALLY_PAID
                                          : EntityAcquisition::UNPAID;
        // Positional binding: the one placeholder takes this purchase's number, and the same
        // prepared query is run again for the next purchase.
        m_purchaseLines.addBindValue(text(row, "nonota"));
        if (!m_purchaseLines.exec())
            return failed(m_purchaseLines, error);
        QStringList codes, qtys, prices, discounts, totals;
        while (m_purchaseLines.next()) {
            const QSqlRecord line = m_purchaseLines.record();
            const double price = number(line, "hargabeli");
            const double discount = number(line, "diskon");
            const int qty = integer(line, "jumlah");
            codes << code(line, "kode");
            qtys << QString::number(qty);
            prices << amount(raw(price), currency);
            // A positive "diskon" is taken as a percentage of the price: 10 on a price of 50 gives
            // 5. Zero or a negative value is used as it stands.
            discounts << amount(raw(discount > 0 ? price * discount / 100 : discount), currency);
            // The line total is the raw price times the quantity, so it is an exact multiple of
            // the printed price: a raw price of 1250 times 4 gives 5000 before it is printed.
            totals << amount(raw(price) * qty, currency);
        }
        // Releases the line result before the next purchase runs the same query again.
        m_purchaseLines.finish();
        // The order of these values must match the placeholders in the purchase statement one for
        // one. A change to either needs the same change to the other.
        const QVariantList values {no,
                                   date(row, "tgl"),
                                   date(row, "jtempo"),
                                   text(row, "keterangan"),
                                   text(row, "kodesupplier"),
                                   text(row, "nosup"),
                                   text(row, "bank"),
                                   currency,
                                   amount(subtotal, currency),
                                   number(row, "diskon"),
                                   amount(raw(number(row, "totaldiskon")), currency),
                                   taxPercentage,
                                   amount(raw(number(row, "stpajak") * taxPercentage / 100), currency),
                                   amount(total, currency),
                                   amount(paid, currency),
                                   amount(remaining, currency),
                                   amount(other, currency),
                                   status,
                                   array(codes),
                                   array(qtys),
                                   array(prices),
                                   array(discounts),
                                   array(totals),
                                   int(EntityItemHistory::PURCHASE)};
        for (int i = 0; i < values.size(); ++i)
            m_purchase.bindValue(i, values.at(i));
        if (!m_purchase.exec())
            return failed(m_purchase, error);
        // The statement reports the item-history rows it inserted, one for each line. For example,
        // five lines give 5. A purchase number already stored inserts nothing, so the count
        // differs and the document is rolled back.
        if (m_purchase.numRowsAffected() != codes.size()) {
            *error = QStringLiteral("purchase %1 not stored").arg(no);
            return false;
        }
        return true;
    }

    bool writePayment(const QSqlRecord &row, QString *error)
    {
        using namespace LegacyValues;
        const QString no = code(row, "idbeli");
        if (no.isEmpty()) {
            *error = QStringLiteral("a payment without a number");
            return false;
        }
        const QString currency = Money(nullptr, 0.0, QString()).getCurrency();
        m_paymentLines.addBindValue(text(row, "idbeli"));
        if (!m_paymentLines.exec())
            return failed(m_paymentLines, error);
        QStringList purchaseNos, paid, due;
        while (m_paymentLines.next()) {
            const QSqlRecord line = m_paymentLines.record();
            purchaseNos << code(line, "nonota");
            paid << amount(raw(number(line, "jumlah")), currency);
            due << amount(raw(number(line, "sisa")), currency);
        }
        m_paymentLines.finish();
        // Only the exact text "Tunai" gives a cash payment; any other value, empty included, gives
        // a check.
        const int type =
            text(row, "kodetipebayar") == QLatin1String("Tunai") ? EntityPayment::CASH : EntityPayment::CHECK;
        // Sixteen values in placeholder order: ten for the header, three line arrays and the three
        // statuses that the update's case expression picks from.
        const QVariantList values {no,
                                   type,
                                   text(row, "kodemember"),
                                   text(row, "nocek"),
                                   date(row, "tanggal"),
                                   text(row, "keterangan"),
                                   currency,
                                   amount(raw(number(row, "jumlahbayar")), currency),
                                   text(row, "bank"),
                                   text(row, "norek"),
                                   array(purchaseNos),
                                   array(paid),
                                   array(due),
                                   int(EntityAcquisition::FULL_PAID),
                                   int(EntityAcquisition::PARTIALLY_PAID),
                                   int(EntityAcquisition::UNPAID)};
        for (int i = 0; i < values.size(); ++i)
            m_payment.bindValue(i, values.at(i));
        // The update sums, for each paid purchase, this payment's lines plus the payment_invoice
        // rows and the credit notes with status other than 4. The subquery sees the rows from
        // before this statement, so the new lines are counted once. For example, a total of 100
        // with 30 paid at purchase and 50 paid now leaves 20 due, so the status is PARTIALLY_PAID.
        if (!m_payment.exec())
            return failed(m_payment, error);
        int resummed = 0;
        // One row comes back for each distinct purchase the update changed, carrying its new
        // amount still due.
        while (m_payment.next()) {
            ++resummed;
            // What a purchase still owes never goes below nothing.
            if (m_payment.value(0).toDouble() < 0) {
                *error = QStringLiteral("payment %1 pays more than is owed").arg(no);
                return false;
            }
        }
        // A payment number already stored inserts no header, so no purchase is updated and the
        // count is 0. Two lines paying the same purchase are grouped into one row and also give a
        // count other than the number of lines.
        if (resummed != purchaseNos.size()) {
            *error = QStringLiteral("payment %1 not stored").arg(no);
            return false;
        }
        return true;
    }

    QSqlQuery m_purchaseLines, m_paymentLines, m_purchase, m_payment;
};

// Set in main before the benchmarks run, because the benchmark lambda cannot capture the local
// Floor.
Floor *floorSide = nullptr;

// The documents as stored, one text per table: count, sums and a digest of
// every row less its ids and times, and the first row in full.
QStringList storedDocuments()
{
    // The sums are over the named columns, read in the inner statement.
    const auto table = [](const QStringList &summed, const QString &row, const QString &key, const QString &from) {
        // For each column, the qualified name is selected in the inner query and summed by its
        // bare name outside: "a.status" gives sum(status) over the inner column status.
        QStringList sums, columns;
        for (const QString &column : summed) {
            columns << column;
            sums << QStringLiteral("sum(%1)").arg(column.mid(column.indexOf(QLatin1Char('.')) + 1));
        }
        // An empty table gives "0 rows", empty sums because concat_ws skips nulls, and empty
        // digest and first row through coalesce. Rows are joined in key order before md5, so the
        // same rows in another insert order give the same digest.
        return QStringLiteral("select count(*) || ' rows, sums ' || concat_ws('/', %1) || ', digest ' || "
                              "coalesce(md5(string_agg(r, ',' order by k)), '') || ', first ' || "
                              "coalesce(min(r) filter (where n = 1), '') from (select %2 as r, %3 as k, "
                              "row_number() over (order by %3) as n, %4 from %5) t")
            .arg(sums.join(QLatin1String(", ")), row, key, columns.join(QLatin1String(", ")), from);
    };
    // Ids and times differ between runs, so they are removed from each row's JSON. Foreign ids are
    // removed as well and replaced by the numbers or codes they point to.
    const QString less = QStringLiteral(" - 'id' - 'createdtime' - 'updatedtime'");
    // Line keys pad the id to 12 characters, so within one document the ids sort as numbers: id 9
    // sorts before id 10.
    const QStringList sql {
        table({"a.sub_total_amount", "a.tax_amount", "a.grandtotal_amount", "a.amount_paid_amount", "a.net_due_amount",
               "a.other_payment_amount", "a.status"},
              QStringLiteral("(to_jsonb(a)") + less + QStringLiteral(" - 'supplier_id' - 'bank_id')::text"),
              QStringLiteral("a.no"), QStringLiteral("acquisition a")),
        table({"d.qty", "d.price_each_amount", "d.discount_amount", "d.total_price_amount"},
              QStringLiteral("a.no || (to_jsonb(d)") + less
                  + QStringLiteral(" - 'acquisition_id' - 'item_id')::text || i.kode"),
              QStringLiteral("a.no || lpad(d.id::text, 12)"),
              QStringLiteral("acquisition_detail d join acquisition a on a.id = d.acquisition_id join item i on "
                             "i.id = d.item_id")),
        table({"h.qty_in", "h.unit_price_amount"},
              QStringLiteral("(to_jsonb(h)") + less + QStringLiteral(" - 'tran_id' - 'item_id')::text || i.kode"),
              QStringLiteral("h.no || lpad(h.id::text, 12)"),
              QStringLiteral("item_history h join item i on i.id = h.item_id where h.tran_type = 1")),
        table({"p.grandtotal_amount", "p.payment_type"},
              QStringLiteral("(to_jsonb(p)") + less + QStringLiteral(" - 'supplier_id' - 'bank_id')::text"),
              QStringLiteral("p.no"), QStringLiteral("payment p")),
        table({"l.amount_paid_amount", "l.amount_due_amount"},
              QStringLiteral("p.no || a.no || (to_jsonb(l)") + less
                  + QStringLiteral(" - 'payment_id' - 'acquisition_id')::text"),
              QStringLiteral("p.no || a.no"),
              QStringLiteral("payment_invoice l join payment p on p.id = l.payment_id join acquisition a on a.id "
                             "= l.acquisition_id")),
    };
    // The result has one text per table, in the order of sql, which is what sameStoredRows
    // compares.
    QStringList stored;
    for (const QString &statement : sql)
        stored << TestDatabase::scalar(statement).toString();
    return stored;
}

// The reference texts taken in firstRun, which every timed round of either side must reproduce.
QStringList programDocuments;

bool deleteDocuments()
{
    // Rows that point to others by id are deleted first: payment lines, then payments, then the
    // history rows and purchase lines, then the purchases.
    for (const char *sql :
         {"delete from payment_invoice", "delete from payment", "delete from item_history where tran_type = 1",
          "delete from acquisition_detail", "delete from acquisition"}) {
        if (!TestDatabase::exec(QLatin1String(sql)))
            return false;
    }
    // Each round starts on tables without the rows the last one deleted.
    return TestDatabase::exec(
        QStringLiteral("vacuum analyze payment_invoice, payment, item_history, acquisition_detail, acquisition"));
}

// Checks what the side stored against the converter's first run, then
// deletes it.
void checkAndDelete(const char *side)
{
    // A mismatch or a failed delete is added to failures, and the benchmarks go on; main reports
    // the failures at the end and exits with 1.
    const QStringList stored = storedDocuments();
    if (!sameStoredRows(programDocuments, stored))
        failures << QStringLiteral("%1 stored other rows than the converter's first run").arg(QLatin1String(side));
    if (!deleteDocuments())
        failures << QStringLiteral("could not delete the documents");
}

// Each round converts the whole source through the converter, then checks and deletes what it
// stored.
void BM_Convert_Program(benchmark::State &state)
{
    timeSaves(state, convertThroughProgram, [] { checkAndDelete("the converter"); });
}

// The same round for the hand-written floor, through the Floor that main set up.
void BM_Convert_Floor(benchmark::State &state)
{
    timeSaves(
        state, [](QString *, QString *error) { return floorSide->convert(error); },
        [] { checkAndDelete("the floor"); });
}

// The converter's first run, which also brings the master data: every
// document there, as the legacy source holds them.
bool firstRun(QString *error)
{
    // The master data comes only from this run; the later rounds delete just the documents, so the
    // master data stays for both sides.
    QString none;
    if (!convertThroughProgram(&none, error))
        return false;
    // The row counts are checked right after the reference is taken. With 10,000 purchases of 5
    // lines, that is 10,000 purchases, 50,000 lines, 50,000 history rows, 5,000 payments and
    // 10,000 payment lines.
    programDocuments = storedDocuments();
    const QStringList counts {QStringLiteral("acquisition"), QStringLiteral("acquisition_detail"),
                              QStringLiteral("item_history where tran_type = 1"), QStringLiteral("payment"),
                              QStringLiteral("payment_invoice")};
    const QList<int> expected {purchases, purchases * LinesPerPurchase, purchases * LinesPerPurchase, payments,
                               payments * PurchasesPerPayment};
    for (int i = 0; i < counts.size(); ++i) {
        const int count = TestDatabase::scalar(QStringLiteral("select count(*) from ") + counts.at(i)).toInt();
        if (count != expected.at(i)) {
            *error = QStringLiteral("%1: %2 rows, not %3").arg(counts.at(i)).arg(count).arg(expected.at(i));
            return false;
        }
    }
    // Every purchase paid in part, none more than it owed.
    if (TestDatabase::scalar(QStringLiteral("select count(*) from acquisition where status = %1 and "
                                            "other_payment_amount > 0 and net_due_amount > 0")
                                 .arg(int(EntityAcquisition::PARTIALLY_PAID)))
            .toInt()
        != purchases) {
        *error = QStringLiteral("the purchases are not paid in part");
        return false;
    }
    // Prints the first 160 characters of each table's text, so the reference is visible in the
    // output.
    for (const QString &table : programDocuments)
        std::printf("%s\n", qPrintable(table.left(160)));
    // Deleted here, so the first timed round does not meet a purchase number that already exists.
    return deleteDocuments();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList arguments = app.arguments();
    // Every argument after the program name is tried, so benchmark flags that are not integers are
    // passed over. The last integer of at least 2 wins; 3,000 gives 3,000 purchases and 1,500
    // payments.
    for (const QString &argument : arguments.mid(1)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (ok && size >= PurchasesPerPayment) {
            purchases = size;
            payments = size / PurchasesPerPayment;
        }
    }
    // The modules are registered before installation and the first conversion, which are the steps
    // that use them.
    PurchasingFixture::registerModules();
    registerPayablesModule();
    QString error;
    if (!TestDatabase::createFresh(&error) || InstallerFixture::install(1).last().first != 100) {
        std::fprintf(stderr, "No database or no installation: %s\n", qPrintable(error));
        return 1;
    }
    Floor floor;
    floorSide = &floor;
    // The steps run in order and stop at the first failure. The source tables and rows exist
    // before "analyze" and before the statements are prepared, and the floor is ready before the
    // first run needs any of it.
    if (!LegacySource::createTables() || !LegacySource::addMasterData()
        || !LegacySource::addBulkDocuments(purchases, LinesPerPurchase, payments, PurchasesPerPayment)
        || !TestDatabase::exec(QStringLiteral("analyze")) || !floor.prepare(&error) || !firstRun(&error)) {
        // Every set-up failure drops the test database before exiting with 1.
        std::fprintf(stderr, "Could not set up: %s\n", qPrintable(error));
        TestDatabase::dropCurrent();
        return 1;
    }
    InterleavedArguments interleaved(argc, argv, 3);
    benchmark::Initialize(interleaved.argc(), interleaved.argv());
    RatioReporter reporter;
    // One iteration a run, because each round stores every document once and must delete them
    // before the next one.
    benchmark::RegisterBenchmark("BM_Convert_Program", BM_Convert_Program)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Convert_Floor", BM_Convert_Floor)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The times come from the reporter after all runs. A time of zero prints a ratio and a rate of
    // 0 rather than dividing by it.
    const double program = reporter.timeOf("BM_Convert_Program");
    const double floorTime = reporter.timeOf("BM_Convert_Floor");
    const int documents = purchases + payments;
    std::printf("\n%d purchases of %d lines and %d payments, converter/floor: %.0f ms / %.0f ms = %.2fx "
                "(goal <= 2x); %.0f / %.0f documents a second\n",
                purchases, LinesPerPurchase, payments, program, floorTime, floorTime > 0 ? program / floorTime : 0.0,
                program > 0 ? documents * 1000.0 / program : 0.0, floorTime > 0 ? documents * 1000.0 / floorTime : 0.0);
    // Removes the floor's source connection before the test database is dropped.
    QSqlDatabase::removeDatabase(FloorSource);
    TestDatabase::dropCurrent();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
