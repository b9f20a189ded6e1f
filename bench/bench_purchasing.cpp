// Purchasing. One purchase of 20 stock-item lines (header, lines, their
// stock-card rows, a new "NB" number, status and net due) saved through
// BusinessPurchases::insert, against the same statements written by hand
// as prepared statements in one transaction that locks and bumps the key
// row; one purchase of each is stored and compared row by row first, both
// sides take turns, and both delete what they stored outside the timing,
// on top of 2,000 earlier purchases. Then the purchases screen
// (TabPurchases) refreshing this month's 1,000 purchases out of 12,000 (its
// first page and the count of the month) against one statement reading the
// same rows and the count with every value read; the numbers listed are
// compared first. With KOVAR_YEAR=1 the database is a year's history
// (YearHistory) and all of this is added on top of it: the list then holds
// the year's purchases of this month as well. Needs the KOVAR_TEST_PG*
// variables (see README).

#include "appcontext.h"
#include "benchfailures.h"
#include "benchsaves.h"
#include "businesspurchases.h"
#include "entityacquisition.h"
#include "entityitemhistory.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "ratioreporter.h"
#include "stockfixture.h"
#include "tabpurchases.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int LinesPerPurchase = 20;
constexpr int SaveIterations = 200;
constexpr int HistoryPurchases = 2000;
constexpr int ListedPurchases = 12000;
constexpr int MonthPurchases = 1000;
constexpr int PriceEach = 10000;
constexpr int ListIterations = 200;

QList<int> itemIds;
int supplierId = 0;
// With a year's history: its purchases, which stay, and how many of them
// are of this month.
bool onYear = false;
int yearPurchases = 0;
int yearMonthPurchases = 0;

QList<PurchasingFixture::Line> purchaseLines()
{
    QList<PurchasingFixture::Line> lines;
    for (int id : qAsConst(itemIds))
        lines.append({id, 2});
    return lines;
}

// The business object's own path, as the purchase form's save takes it.
bool saveThroughBusiness(QString *number, QString *error)
{
    std::unique_ptr<EntityAcquisition> purchase =
        PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate::currentDate(), purchaseLines(), PriceEach);
    BusinessPurchases *business = PosBusinessRegistry::instance()->getPurchases();
    business->clearErrors();
    if (!business->insert(purchase.get())) {
        *error = business->errorString();
        return false;
    }
    *number = purchase->getNo();
    return true;
}

// The same rows written by hand: in one transaction the key row is locked
// and bumped, the header written, then the lines and their stock-card rows
// in one statement.
class RawPurchase
{
public:
    bool prepare(QString *error)
    {
        m_format = TestDatabase::scalar(QStringLiteral("select format from keytable where key_name = 'NB'")).toString();
        return prepareStatements(
            {{&m_key,
              QStringLiteral("update keytable set next_id = next_id + increment_by, updatedBy = ?, "
                             "updatedTime = now(), version = version + 1 where key_name = 'NB' "
                             "returning next_id - increment_by, no_zero")},
             {&m_header,
              QStringLiteral(
                  "insert into acquisition (purchase_date, due_date, note, supplier_id, no, invoice_no, waiting_bill, "
                  "apply_to_po, po_id, sub_total_currency, sub_total_amount, disc_perc, discount_currency, "
                  "discount_amount, tax_perc, tax_currency, tax_amount, grandtotal_currency, grandtotal_amount, "
                  "amount_paid_currency, amount_paid_amount, net_due_currency, net_due_amount, "
                  "other_payment_currency, other_payment_amount, status, bank_id, createdBy, createdTime, version) "
                  "values (?, ?, null, ?, ?, ?, false, false, null, 'Rp', ?, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', ?, 'Rp', 0, "
                  "'Rp', ?, 'Rp', 0, ?, null, ?, now(), 1) returning id")},
             {&m_lines,
              QStringLiteral(
                  "with lines as (insert into acquisition_detail (acquisition_id, item_id, qty, qty_ordered, "
                  "po_detail_id, price_each_currency, price_each_amount, discount_currency, discount_amount, "
                  "total_price_currency, total_price_amount, discount_percentage, createdBy, createdTime, version) "
                  "select ?, t.item_id, ?, ?, null, 'Rp', ?, 'Rp', 0, 'Rp', ?, 0, ?, now(), 1 from "
                  "unnest(cast(? as integer[])) with ordinality as t(item_id, n) order by t.n returning id, item_id, "
                  "qty, price_each_amount) "
                  "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, unit_price_currency, "
                  "unit_price_amount, tran_type, tran_id, no, createdBy, createdTime, version) "
                  "select ?, item_id, qty, 0, 0, 'Rp', price_each_amount, ?, id, ?, null, now(), 1 from lines "
                  "order by id")}},
            error);
    }

    bool save(QString *number, QString *error)
    {
        return writeInTransaction([&](QString *failed) { return write(number, failed); }, error);
    }

private:
    bool write(QString *number, QString *error)
    {
        const int noUser = HYXEntity::NoValue;
        m_key.bindValue(0, noUser);
        if (!m_key.exec() || !m_key.next())
            return failed(m_key, error);
        *number = QDateTime::currentDateTime().toString(m_format)
            + QString::number(m_key.value(0).toInt()).rightJustified(m_key.value(1).toInt(), QLatin1Char('0'));
        m_key.finish();
        const QDate today = QDate::currentDate();
        const int qty = 2;
        const double total = double(PriceEach) * qty * itemIds.size();
        m_header.bindValue(0, today);
        m_header.bindValue(1, today.addMonths(1));
        m_header.bindValue(2, supplierId);
        m_header.bindValue(3, *number);
        m_header.bindValue(4, QStringLiteral("INV-") + today.toString(QStringLiteral("MMdd")));
        m_header.bindValue(5, total);
        m_header.bindValue(6, total);
        m_header.bindValue(7, total);
        m_header.bindValue(8, int(EntityAcquisition::UNPAID));
        m_header.bindValue(9, noUser);
        if (!m_header.exec() || !m_header.next())
            return failed(m_header, error);
        const int header = m_header.value(0).toInt();
        m_header.finish();
        QStringList items;
        for (int item : qAsConst(itemIds))
            items << QString::number(item);
        m_lines.bindValue(0, header);
        m_lines.bindValue(1, qty);
        m_lines.bindValue(2, qty);
        m_lines.bindValue(3, double(PriceEach));
        m_lines.bindValue(4, double(PriceEach) * qty);
        m_lines.bindValue(5, noUser);
        m_lines.bindValue(6, QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}'));
        m_lines.bindValue(7, today);
        m_lines.bindValue(8, int(EntityItemHistory::PURCHASE));
        m_lines.bindValue(9, *number);
        if (!m_lines.exec())
            return failed(m_lines, error);
        m_lines.finish();
        return true;
    }

    static bool failed(const QSqlQuery &query, QString *error)
    {
        *error = query.lastError().text();
        return false;
    }

    QSqlQuery m_key, m_header, m_lines;
    QString m_format;
};

RawPurchase *rawPurchase = nullptr;

// The purchases' tables; the purchases stored before the mark stay.
DocumentTables purchaseTables({{QStringLiteral("item_history"),
                                QStringLiteral("tran_type = %1").arg(int(EntityItemHistory::PURCHASE))},
                               {QStringLiteral("acquisition_detail"), QString()},
                               {QStringLiteral("acquisition"), QString()}});

bool deletePurchases()
{
    return purchaseTables.removeSinceMark();
}

bool saveRaw(QString *number, QString *error)
{
    return rawPurchase->save(number, error);
}

// The stored rows of the purchase with this number, without what differs
// between any two purchases (ids, number, times), one text per table.
QStringList storedRows(const QString &number)
{
    const QString header = QStringLiteral("(select id from acquisition where no = '%1')").arg(number);
    const QStringList
        sql {QStringLiteral("select (to_jsonb(a) - 'id' - 'no' - 'createdtime')::text from acquisition a where a.id = ")
                 + header,
             QStringLiteral("select string_agg((to_jsonb(d) - 'id' - 'acquisition_id' - 'createdtime')::text, ' ' "
                            "order by d.id) from acquisition_detail d where d.acquisition_id = ")
                 + header,
             QStringLiteral("select string_agg((to_jsonb(h) - 'id' - 'tran_id' - 'no' - 'createdtime')::text, ' ' "
                            "order by h.id) from item_history h join acquisition_detail d on d.id = h.tran_id "
                            "where h.tran_type = %1 and d.acquisition_id = ")
                     .arg(int(EntityItemHistory::PURCHASE))
                 + header};
    return scalarTexts(sql);
}

void BM_SavePurchase_Business(benchmark::State &state)
{
    timeSaves(state, saveThroughBusiness, deletePurchases);
}

void BM_SavePurchase_Raw(benchmark::State &state)
{
    timeSaves(state, saveRaw, deletePurchases);
}

// The list's floor: this month's first page as the screen shows it, newest
// first, with its supplier and account, and the count of the month, in one
// statement.
const char *ListSql =
    "with m as (select cast(? as date) as first) "
    "select a.no, a.*, s.*, b.*, count(*) over () from acquisition a join supplier s on s.id = a.supplier_id "
    "left join bank b on b.id = a.bank_id, m where a.purchase_date >= m.first "
    "and a.purchase_date < m.first + interval '1 month' order by a.purchase_date desc, a.id desc limit 100";

QDate monthStart()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

// The year's purchases, marked once it is built.
DocumentTables yearTables = purchaseTables;

// 12,000 purchases without lines, 1,000 of them this month, the rest in
// the eleven months before; on a year's history, on top of its purchases.
bool storeListed()
{
    if (onYear) {
        if (!yearTables.removeSinceMark())
            return false;
    } else {
        purchaseTables.forgetMark();
        if (!deletePurchases())
            return false;
    }
    return TestDatabase::exec(
               QStringLiteral(
                   "insert into acquisition (purchase_date, due_date, note, supplier_id, no, invoice_no, "
                   "waiting_bill, apply_to_po, po_id, sub_total_currency, sub_total_amount, disc_perc, "
                   "discount_currency, discount_amount, tax_perc, tax_currency, tax_amount, grandtotal_currency, "
                   "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, net_due_amount, "
                   "other_payment_currency, other_payment_amount, status, bank_id, createdBy, createdTime, version) "
                   "select case when n <= %1 then date '%2' + mod(n, 28) else date '%2' - 1 - mod(n, 330) end, "
                   "date '%2' + 30, '', %3, 'LB' || lpad(n::text, 6, '0'), 'INV' || n, false, true, null, 'Rp', "
                   "100000, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', 100000, 'Rp', 0, 'Rp', 100000, 'Rp', 0, 2, null, -9999, "
                   "now(), 1 from generate_series(1, %4) as n")
                   .arg(MonthPurchases)
                   .arg(monthStart().toString(Qt::ISODate))
                   .arg(supplierId)
                   .arg(ListedPurchases))
        && TestDatabase::exec(QStringLiteral("analyze"));
}

// The screen lists what the statement reads, in its order.
bool sameListed()
{
    TabPurchases screen;
    auto *table = screen.findChild<QTableView *>(QStringLiteral("tbl"));
    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown << table->model()->index(row, 0).data().toString();
    QSqlQuery query;
    query.prepare(QLatin1String(ListSql));
    const std::vector<QVariantList> rows = readRows(query, monthStart());
    QStringList read;
    for (const QVariantList &row : rows)
        read << row.at(0).toString();
    if (shown != read || rows.empty() || rows.front().last().toInt() != MonthPurchases + yearMonthPurchases) {
        std::fprintf(stderr, "the screen lists %d rows, the statement %d\n", int(shown.size()), int(read.size()));
        return false;
    }
    return true;
}

void BM_PurchasesList_Screen(benchmark::State &state)
{
    timeScreenRefresh<TabPurchases>(state);
}

void BM_PurchasesList_Sql(benchmark::State &state)
{
    timeStatement(state, ListSql, monthStart(), 100);
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    onYear = YearHistory::yearAsked();
    QString error;
    if (onYear) {
        // The installer made the tables and the running numbers; the
        // fixture's supplier is added to the history's.
        if (!YearHistory::buildBackOfficeYear(app.arguments()))
            return 1;
        purchaseTables.mark();
        yearTables = purchaseTables;
        yearPurchases = TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt();
        yearMonthPurchases = TestDatabase::scalar(QStringLiteral("select count(*) from acquisition where "
                                                                 "purchase_date >= '%1'")
                                                      .arg(monthStart().toString(Qt::ISODate)))
                                 .toInt();
    } else {
        PurchasingFixture::registerModules();
        if (!TestDatabase::createFresh(&error) || !PurchasingFixture::createTables()) {
            std::fprintf(stderr, "No database or tables: %s\n", qPrintable(error));
            return 1;
        }
    }
    for (int i = 1; i <= LinesPerPurchase; ++i)
        itemIds << StockFixture::storeItem(QStringLiteral("STOCK%1").arg(i));
    supplierId = TestDatabase::scalar(QStringLiteral("select id from supplier where kode = 'S1'")).toInt();
    RawPurchase raw;
    rawPurchase = &raw;
    if (itemIds.contains(-1) || supplierId <= 0 || !raw.prepare(&error)) {
        std::fprintf(stderr, "Could not store the items or prepare the statements: %s\n", qPrintable(error));
        return 1;
    }
    if (!sameSavedRows("purchase", saveThroughBusiness, saveRaw, storedRows, purchaseTables)
        || !purchaseTables.storeHistory(HistoryPurchases, saveRaw, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RegisterBenchmark("BM_SavePurchase_Business", BM_SavePurchase_Business)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(SaveIterations);
    benchmark::RegisterBenchmark("BM_SavePurchase_Raw", BM_SavePurchase_Raw)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(SaveIterations);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!storeListed() || !sameListed()) {
        std::fprintf(stderr, "Could not store the listed purchases, or the screen lists other rows\n");
        return 1;
    }
    benchmark::ClearRegisteredBenchmarks();
    RatioReporter listReporter;
    benchmark::RegisterBenchmark("BM_PurchasesList_Screen", BM_PurchasesList_Screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(ListIterations);
    benchmark::RegisterBenchmark("BM_PurchasesList_Sql", BM_PurchasesList_Sql)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(ListIterations);
    benchmark::RunSpecifiedBenchmarks(&listReporter);
    const double business = reporter.timeOf("BM_SavePurchase_Business");
    const double rawTime = reporter.timeOf("BM_SavePurchase_Raw");
    std::printf("\npurchase of %d lines, business/raw: %.2f ms / %.2f ms = %.2fx (goal <= 1.5x)\n", LinesPerPurchase,
                business, rawTime, rawTime > 0 ? business / rawTime : 0.0);
    const double screen = listReporter.timeOf("BM_PurchasesList_Screen");
    const double sql = listReporter.timeOf("BM_PurchasesList_Sql");
    std::printf("purchases list, %d of %d this month, screen/sql: %.2f ms / %.2f ms = %.2fx (goal <= 2x)\n",
                MonthPurchases + yearMonthPurchases, ListedPurchases + yearPurchases, screen, sql,
                sql > 0 ? screen / sql : 0.0);
    return endRun();
}
