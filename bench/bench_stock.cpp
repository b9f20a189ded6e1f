// Stock on hand as the screens compute it on an installed database: every
// table the installer creates and nothing else (the purchase and credit-note
// tables come with modules still to come; no sale is stored). One item whose stock
// comes from 100,000 inventory adjustments (the stock-take form's figure),
// and the item list's "Stock" column for 1,000 items, a fifth of them with
// 100 adjustments each and the rest on their opening stock. Each against
// plain SQL giving the same figures from the same tables; the figures are
// compared before they are timed. Prints the ratios at the end. Needs the
// KOVAR_TEST_PG* variables (see README).

#include "appcontext.h"
#include "businessinventory.h"
#include "entityitem.h"
#include "hyxinstaller.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "posbusinessregistry.h"
#include "programmodules.h"
#include "ratioreporter.h"
#include "testdatabase.h"

#include <QApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Items = 1000;
constexpr int BusyItemAdjustments = 100000;
constexpr int AdjustmentsPerOtherItem = 100;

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

// Installs as the program's installer wizard does; a failed step shows only
// in the status texts.
bool install()
{
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setLocale(QStringLiteral("en_US"));
    bool failed = false;
    QObject::connect(&installer, &HYXInstaller::onProgress, &installer, [&failed](int, const QString &status) {
        if (status.contains(QLatin1String(" error: ")))
            failed = true;
    });
    installer.process();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    return !failed;
}

// Items of the seeded type, unit and accounts with their opening stock; the
// busy item's adjustments over one year, and those of every fifth other
// item; each adjustment with its stock-card row, as the form stores them.
bool fillTables()
{
    const QStringList sql {
        QStringLiteral("insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, "
                       "harga_beli_amount, harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, "
                       "inventory_acct_code, cost_of_sales_acct_code, version) select 'BRG' || g, 1, false, "
                       "'Item ' || g, (select id from jenis_item where kode = 'mkn'), "
                       "(select id from satuan where kode = 'kg'), 'Rp', 1000, 'Rp', 2000, '4050', '1200', '5000', 1 "
                       "from generate_series(1, %1) g")
            .arg(Items),
        QStringLiteral("insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, version) "
                       "select id, 'Rp', 1000, id % 17, 1 from item where kode like 'BRG%' order by id"),
        QStringLiteral("create temp table adjusted as select id, row_number() over (order by id) as n from item "
                       "where kode like 'BRG%'"),
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, source_acct_code, "
                       "version) select a.id, date '2016-01-01' + (g % 366), 100 + g % 50, 100, g % 50, '1200', 1 "
                       "from adjusted a, generate_series(1, %1) g where a.n = 1")
            .arg(BusyItemAdjustments),
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, source_acct_code, "
                       "version) select a.id, date '2016-01-01' + (g * 3 % 366), 50 + g % 20, 50, g % 20, '1200', 1 "
                       "from adjusted a, generate_series(1, %1) g where a.n > 1 and a.n % 5 = 0")
            .arg(AdjustmentsPerOtherItem),
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) "
                       "select tanggal, item_id, greatest(qty_adj, 0), greatest(-qty_adj, 0), qty, 'Rp', 1000, 3, id, "
                       "'ADJ' || id, 1 from stock_take"),
        QStringLiteral("analyze")};
    for (const QString &statement : sql) {
        if (!run(statement))
            return false;
    }
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("select id from item where kode like 'BRG%' order by id"));
    while (q.next())
        itemIds.append(q.value(0).toInt());
    return itemIds.size() == Items;
}

QString dayText()
{
    return Today.toString(QStringLiteral("yyyy-MM-dd"));
}

// The latest adjustment on or before the day, else the opening stock.
int rawOneItem(int itemId)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral(
        "select coalesce((select qty from stock_take where item_id = :item and tanggal <= cast(:day as date)"
        " order by tanggal desc, id desc limit 1), (select jumlah from stok_awal where item_id = :item2), 0)"));
    q.bindValue(QStringLiteral(":item"), itemId);
    q.bindValue(QStringLiteral(":day"), dayText());
    q.bindValue(QStringLiteral(":item2"), itemId);
    if (!q.exec() || !q.next())
        return -1;
    return q.value(0).toInt();
}

QHash<int, int> rawColumn()
{
    QHash<int, int> result;
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select item.id, coalesce(t.qty, stok_awal.jumlah, 0) from item"
        " left join (select distinct on (item_id) item_id, qty from stock_take where tanggal <= cast(:day as date)"
        " order by item_id, tanggal desc, id desc) t on t.item_id = item.id"
        " left join stok_awal on stok_awal.item_id = item.id"
        " where item.id = any(cast(:ids as integer[]))"));
    QStringList ids;
    for (int id : qAsConst(itemIds))
        ids << QString::number(id);
    q.bindValue(QStringLiteral(":day"), dayText());
    q.bindValue(QStringLiteral(":ids"), QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}'));
    q.exec();
    while (q.next())
        result.insert(q.value(0).toInt(), q.value(1).toInt());
    return result;
}

int programOneItem(int itemId)
{
    EntityItem item;
    item.setId(itemId);
    return inventory->getQtyOnHand(&item, Today);
}

// Both sides must give the same figures before their times mean anything.
bool sameFigures()
{
    const int busy = itemIds.first();
    if (programOneItem(busy) != rawOneItem(busy)) {
        std::fprintf(stderr, "one item: program %d, plain SQL %d\n", programOneItem(busy), rawOneItem(busy));
        return false;
    }
    const QHash<int, int> program = inventory->getQtyOnHand(itemIds, Today);
    const QHash<int, int> raw = rawColumn();
    if (program != raw) {
        std::fprintf(stderr, "stock column differs: %d items against %d\n", program.size(), raw.size());
        return false;
    }
    return true;
}

void BM_OneItem_QtyOnHand(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(programOneItem(itemIds.first()));
}

void BM_OneItem_RawSql(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rawOneItem(itemIds.first()));
}

void BM_StockColumn_Program(benchmark::State &state)
{
    for (auto _ : state) {
        const QHash<int, int> column = inventory->getQtyOnHand(itemIds, Today);
        if (column.size() != Items)
            state.SkipWithError("wrong item count");
    }
}

void BM_StockColumn_RawSql(benchmark::State &state)
{
    for (auto _ : state) {
        const QHash<int, int> column = rawColumn();
        if (column.size() != Items)
            state.SkipWithError("wrong item count");
    }
}

BENCHMARK(BM_OneItem_QtyOnHand)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OneItem_RawSql)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StockColumn_Program)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StockColumn_RawSql)->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // The per-call debug lines would time the terminal, not the queries.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    registerProgramModules();
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    if (!install() || !fillTables()) {
        std::fprintf(stderr, "Could not install or fill the database\n");
        return 1;
    }
    inventory = PosBusinessRegistry::instance()->getInventory();
    if (!sameFigures())
        return 1;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *a, const char *b) {
        const double raw = reporter.times[b];
        return raw > 0 ? reporter.times[a] / raw : 0.0;
    };
    std::printf("\nstock on hand of one item with %d adjustments: %.2f ms, plain SQL %.2f ms, ratio %.2fx\n",
                BusyItemAdjustments, reporter.times["BM_OneItem_QtyOnHand/iterations:20"],
                reporter.times["BM_OneItem_RawSql/iterations:20"],
                ratio("BM_OneItem_QtyOnHand/iterations:20", "BM_OneItem_RawSql/iterations:20"));
    std::printf("stock column of %d items, program/plain SQL: %.2f ms / %.2f ms = %.2fx (goal <= 3.0x)\n", Items,
                reporter.times["BM_StockColumn_Program/iterations:5"],
                reporter.times["BM_StockColumn_RawSql/iterations:5"],
                ratio("BM_StockColumn_Program/iterations:5", "BM_StockColumn_RawSql/iterations:5"));
    TestDatabase::dropCurrent();
    return 0;
}
