// Stock on hand against plain SQL on the same PostgreSQL server: one item
// whose stock comes from 100,000 document lines, and the item list's "Stock"
// column for 1,000 items filled with one statement. Prints the ratios at the
// end. Needs the KOVAR_TEST_PG* variables (see README).

#include "appcontext.h"
#include "businessinventory.h"
#include "datamapperbank.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "datamapperstokawal.h"
#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "entityitem.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Items = 1000;
constexpr int BusyItemLines = 100000;
constexpr int LinesPerOtherItem = 100;

BusinessInventory *inventory = nullptr;
QList<int> itemIds;
const QDate Today(2016, 12, 31);

bool run(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    return false;
}

// The document tables of purchases, sales and credit notes with the columns
// stock on hand reads, keyed as their own modules key them.
bool createDocumentTables()
{
    return run(QStringLiteral("create table acquisition (id bigserial primary key, purchase_date date not null)"))
           && run(QStringLiteral("create table acquisition_detail (id bigserial primary key, acquisition_id integer "
                                 "not null references acquisition(id), item_id integer not null references item(id), "
                                 "qty integer not null)"))
           && run(QStringLiteral("create table invoice (id bigserial primary key, invoice_date date not null, "
                                 "status integer not null)"))
           && run(QStringLiteral("create table invoice_detail (id bigserial primary key, invoice_id integer not null "
                                 "references invoice(id), item_id integer not null references item(id), "
                                 "qty integer not null)"))
           && run(QStringLiteral("create table credit_note (id bigserial primary key, credit_note_date date not null, "
                                 "status integer not null)"))
           && run(QStringLiteral("create table credit_note_detail (id bigserial primary key, credit_note_id integer "
                                 "not null references credit_note(id), item_id integer not null references item(id), "
                                 "qty_returned integer not null)"));
}

// Lines of item 1 (the busy item) and of every other item, half purchases,
// four tenths sales and a tenth returns, over one year; a stock take for
// every fifth item.
bool fillTables()
{
    const QStringList sql{
        QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                       "('4000', 'Sales', 4, true, 1), ('1200', 'Inventory', 1, true, 1), ('5000', 'Cost', 5, true, 1)"),
        QStringLiteral("insert into jenis_item (kode, nama, version) values ('FD', 'Foods', 1)"),
        QStringLiteral("insert into satuan (nama, kode, version) values ('Kilogram', 'kg', 1)"),
        QStringLiteral("insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, "
                       "harga_beli_amount, harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, "
                       "inventory_acct_code, cost_of_sales_acct_code, version) select 'BRG' || g, 1, false, "
                       "'Item ' || g, 1, 1, 'Rp', 1000, 'Rp', 2000, '4000', '1200', '5000', 1 "
                       "from generate_series(1, %1) g")
            .arg(Items),
        QStringLiteral("insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, version) "
                       "select id, 'Rp', 1000, id % 17, 1 from item"),
        QStringLiteral("insert into acquisition (purchase_date) select date '2016-01-01' + (g % 366) "
                       "from generate_series(1, 10000) g"),
        QStringLiteral("insert into invoice (invoice_date, status) select date '2016-01-01' + (g % 366), 1 "
                       "from generate_series(1, 20000) g"),
        QStringLiteral("insert into credit_note (credit_note_date, status) select date '2016-01-01' + (g % 366), "
                       "1 + g % 4 from generate_series(1, 2000) g"),
        QStringLiteral("create temp table line as select g, case when g <= %1 then 1 else 2 + (g - %1) % %2 end "
                       "as item_id from generate_series(1, %3) g")
            .arg(BusyItemLines)
            .arg(Items - 1)
            .arg(BusyItemLines + (Items - 1) * LinesPerOtherItem),
        QStringLiteral("insert into acquisition_detail (acquisition_id, item_id, qty) select 1 + g % 10000, "
                       "item_id, 1 + g % 9 from line where g % 10 < 5"),
        QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty) select 1 + g % 20000, item_id, "
                       "1 + g % 3 from line where g % 10 between 5 and 8"),
        QStringLiteral("insert into credit_note_detail (credit_note_id, item_id, qty_returned) select 1 + g % 2000, "
                       "item_id, 1 from line where g % 10 = 9"),
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, source_acct_code, "
                       "version) select id, date '2016-06-30', 100, 0, 0, '1200', 1 from item where id % 5 = 0"),
        QStringLiteral("analyze")};
    for (const QString &statement : sql) {
        if (!run(statement))
            return false;
    }
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("select id from item order by id"));
    while (q.next())
        itemIds.append(q.value(0).toInt());
    return itemIds.size() == Items;
}

// What a hand-written aggregate over the same lines costs: every line of
// every item summed by item, with no stock take or opening stock applied.
const QString RawColumnSql = QStringLiteral(
    "select item_id, sum(q) from ("
    "select d.item_id, d.qty as q from acquisition h join acquisition_detail d on h.id = d.acquisition_id "
    "where h.purchase_date <= :date "
    "union all select d.item_id, -d.qty from invoice h join invoice_detail d on h.id = d.invoice_id "
    "where h.invoice_date <= :date2 "
    "union all select d.item_id, -d.qty_returned from credit_note h join credit_note_detail d "
    "on h.id = d.credit_note_id where h.status <> 4 and h.credit_note_date <= :date3) m group by item_id");

QHash<int, int> rawColumn(const QString &sql, int *itemId)
{
    QHash<int, int> result;
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(sql);
    const QString day = Today.toString(QStringLiteral("yyyy/M/d"));
    q.bindValue(QStringLiteral(":date"), day);
    q.bindValue(QStringLiteral(":date2"), day);
    q.bindValue(QStringLiteral(":date3"), day);
    if (itemId)
        q.bindValue(QStringLiteral(":item"), *itemId);
    q.exec();
    while (q.next())
        result.insert(q.value(0).toInt(), q.value(1).toInt());
    return result;
}

void BM_OneItem_QtyOnHand(benchmark::State &state)
{
    EntityItem item;
    item.setId(itemIds.first());
    for (auto _ : state)
        benchmark::DoNotOptimize(inventory->getQtyOnHand(&item, Today));
}

void BM_OneItem_RawSum(benchmark::State &state)
{
    QString sql = RawColumnSql;
    sql.replace(QStringLiteral(") m group by"), QStringLiteral(") m where item_id = :item group by"));
    int itemId = itemIds.first();
    for (auto _ : state)
        benchmark::DoNotOptimize(rawColumn(sql, &itemId));
}

void BM_StockColumn_OneQuery(benchmark::State &state)
{
    for (auto _ : state) {
        const QHash<int, int> column = inventory->getQtyOnHand(itemIds, Today);
        if (column.size() != Items)
            state.SkipWithError("wrong item count");
    }
}

void BM_StockColumn_RawAggregate(benchmark::State &state)
{
    for (auto _ : state) {
        const QHash<int, int> column = rawColumn(RawColumnSql, nullptr);
        if (column.size() != Items)
            state.SkipWithError("wrong item count");
    }
}

BENCHMARK(BM_OneItem_QtyOnHand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OneItem_RawSum)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StockColumn_OneQuery)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StockColumn_RawAggregate)->Unit(benchmark::kMillisecond)->Iterations(20);

// Keeps each run's time so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The per-call debug lines would time the terminal, not the queries.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    const int mode = HYXDataMapper::DropAndCreate;
    const bool created = mappers->getSatuan()->createTable(mode) && mappers->getBank()->createTable(mode)
                         && mappers->getJenisItem()->createTable(mode) && mappers->getItem()->createTable(mode)
                         && mappers->getStockTake()->createTable(mode) && mappers->getItemHistory()->createTable(mode)
                         && mappers->getStokAwal()->createTable(mode) && createDocumentTables() && fillTables();
    if (!created) {
        std::fprintf(stderr, "Could not set up the tables\n");
        return 1;
    }
    inventory = PosBusinessRegistry::instance()->getInventory();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *a, const char *b) {
        const double raw = reporter.times[b];
        return raw > 0 ? reporter.times[a] / raw : 0.0;
    };
    std::printf("\nstock on hand of one item over %d lines: %.2f ms, raw sum %.2f ms, ratio %.2fx\n", BusyItemLines,
                reporter.times["BM_OneItem_QtyOnHand/iterations:20"], reporter.times["BM_OneItem_RawSum/iterations:20"],
                ratio("BM_OneItem_QtyOnHand/iterations:20", "BM_OneItem_RawSum/iterations:20"));
    std::printf("stock column of %d items, one statement/raw aggregate: %.2f ms / %.2f ms = %.2fx (goal <= 3.0x)\n",
                Items, reporter.times["BM_StockColumn_OneQuery/iterations:20"],
                reporter.times["BM_StockColumn_RawAggregate/iterations:20"],
                ratio("BM_StockColumn_OneQuery/iterations:20", "BM_StockColumn_RawAggregate/iterations:20"));
    TestDatabase::dropCurrent();
    return 0;
}
