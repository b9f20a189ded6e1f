// Stock on hand as the screens compute it on an installed database: every
// table the installer creates, a year of sales of the items and a year of
// purchases (100,000 purchase lines), each line with its stock-card row as
// the sales and purchase mappers write it. One item whose stock comes
// from 100,000 inventory adjustments and its sales (the stock-take form's
// figure), and the item list's "Stock" column for 1,000 items, a fifth of
// them with 100 adjustments each and the rest on their opening stock. Each
// against the least plain SQL that gives the same figures from the tables
// the program reads (the stock card since each item's latest stock take);
// the figures are compared before they are timed, the sides take turns.
// Prints the ratios at the end. With KOVAR_YEAR=1 the database is a year's
// history (YearHistory) up to today and all of this is added on top of it,
// over the year up to today instead of 2016. Needs the KOVAR_TEST_PG*
// variables (see README).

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
#include "yearhistory.h"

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
constexpr int PurchaseLines = 100000;
constexpr int LinesPerPurchase = 10;

BusinessInventory *inventory = nullptr;
QList<int> itemIds;
QDate Today(2016, 12, 31);
// The first day of the items' year.
QDate FirstDay(2016, 1, 1);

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

// The highest id of the table: 0 when it is empty, -1 when it cannot be read.
int highestId(const QString &table)
{
    QSqlQuery q(QSqlDatabase::database());
    return q.exec(QStringLiteral("select coalesce(max(id), 0) from ") + table) && q.next() ? q.value(0).toInt() : -1;
}

// Items of the seeded type, unit and accounts with their opening stock; the
// busy item's adjustments over one year, and those of every fifth other
// item; each adjustment with its stock-card row, as the form stores them.
// The stock-card rows, sale lines and purchase lines are written for this
// run's own documents only, those after what the database held before.
bool fillTables()
{
    const QString from = QStringLiteral("date '%1'").arg(FirstDay.toString(Qt::ISODate));
    const int takesBefore = highestId(QStringLiteral("stock_take"));
    const int invoicesBefore = highestId(QStringLiteral("invoice"));
    const int purchasesBefore = highestId(QStringLiteral("acquisition"));
    if (takesBefore < 0 || invoicesBefore < 0 || purchasesBefore < 0)
        return false;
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
                       "version) select a.id, %2 + (g % 366), 100 + g % 50, 100, g % 50, '1200', 1 "
                       "from adjusted a, generate_series(1, %1) g where a.n = 1")
            .arg(BusyItemAdjustments)
            .arg(from),
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, source_acct_code, "
                       "version) select a.id, %2 + (g * 3 % 366), 50 + g % 20, 50, g % 20, '1200', 1 "
                       "from adjusted a, generate_series(1, %1) g where a.n > 1 and a.n % 5 = 0")
            .arg(AdjustmentsPerOtherItem)
            .arg(from),
        QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                       "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) "
                       "select tanggal, item_id, greatest(qty_adj, 0), greatest(-qty_adj, 0), qty, 'Rp', 1000, 3, id, "
                       "'ADJ' || id, 1 from stock_take where id > %1")
            .arg(takesBefore),
        // A year of sales: 40 a day, each of one item, with the line's
        // stock-card row.
        QStringLiteral("insert into invoice (invoice_date, no, status, invoice_type, sub_total_currency, "
                       "sub_total_amount, disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, "
                       "tax_amount, grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, "
                       "net_due_currency, net_due_amount, other_payment_currency, other_payment_amount, service_perc, "
                       "service_currency, service_amount, acct_code, version) select %1 + g / 40, "
                       "'TRF' || g, 1, 'TRF', 'Rp', 2000, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', 2000, 'Rp', 2000, 'Rp', 0, "
                       "'Rp', 0, 0, 'Rp', 0, (select min(kode) from bank), 1 from generate_series(0, 14639) g")
            .arg(from),
        QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty, price_each_currency, price_each_amount, "
                       "discount_currency, discount_amount, total_currency, total_amount, version) select i.id, "
                       "a.id, 1, 'Rp', 2000, 'Rp', 0, 'Rp', 2000, 1 from invoice i join adjusted a on a.n = 1 + "
                       "(i.id * 7) % %1 where i.id > %2 order by i.id")
            .arg(Items)
            .arg(invoicesBefore),
        QStringLiteral(
            "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
            "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) select h.invoice_date, "
            "d.item_id, 0, d.qty, 0, d.price_each_currency, d.price_each_amount, 2, d.id, h.no, 1 from "
            "invoice_detail d join invoice h on h.id = d.invoice_id where h.id > %1 order by d.id")
            .arg(invoicesBefore),
        // A year of purchases: 10,000 of ten lines, each line with its
        // stock-card row (stock in).
        QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) values "
                       "('BENCHSUP', 'Supplier', '', '', '', 1)"),
        QStringLiteral("insert into acquisition (purchase_date, due_date, note, supplier_id, no, invoice_no, "
                       "waiting_bill, apply_to_po, po_id, sub_total_currency, sub_total_amount, disc_perc, "
                       "discount_currency, discount_amount, tax_perc, tax_currency, tax_amount, grandtotal_currency, "
                       "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, "
                       "net_due_amount, other_payment_currency, other_payment_amount, status, version) "
                       "select %2 + g % 366, %2 + g % 366 + 30, null, "
                       "(select id from supplier where kode = 'BENCHSUP'), 'NB' || g, 'INV' || g, false, false, null, "
                       "'Rp', 20000, 0, 'Rp', 0, 0, 'Rp', 0, 'Rp', 20000, 'Rp', 0, 'Rp', 20000, 'Rp', 0, 2, 1 "
                       "from generate_series(0, %1) g")
            .arg(PurchaseLines / LinesPerPurchase - 1)
            .arg(from),
        QStringLiteral("insert into acquisition_detail (acquisition_id, item_id, qty, qty_ordered, po_detail_id, "
                       "price_each_currency, price_each_amount, discount_currency, discount_amount, "
                       "total_price_currency, total_price_amount, discount_percentage, version) select p.id, a.id, "
                       "1 + k % 3, 1 + k % 3, null, 'Rp', 1000, 'Rp', 0, 'Rp', 1000 * (1 + k % 3), 0, 1 from "
                       "acquisition p cross join generate_series(1, %1) k join adjusted a on a.n = 1 + "
                       "(p.id * 13 + k * 7) % %2 where p.id > %3 order by p.id, k")
            .arg(LinesPerPurchase)
            .arg(Items)
            .arg(purchasesBefore),
        QStringLiteral(
            "insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
            "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) select p.purchase_date, "
            "d.item_id, d.qty, 0, 0, d.price_each_currency, d.price_each_amount, 1, d.id, p.no, 1 from "
            "acquisition_detail d join acquisition p on p.id = d.acquisition_id where p.id > %1 order by d.id")
            .arg(purchasesBefore),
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
// The latest adjustment on or before the day (else the opening stock) and
// the stock card's other movements since.
const char *RawStock =
    "select item.id, coalesce(t.qty, stok_awal.jumlah, 0) + coalesce((select sum(h.qty_in - h.qty_out) from "
    "item_history h where h.item_id = item.id and h.trans_date <= cast(:day as date) and h.trans_date >= "
    "coalesce(t.tanggal, cast('-infinity' as date)) and h.tran_type <> 3), 0) from item left join lateral (select "
    "tanggal, qty from stock_take where item_id = item.id and tanggal <= cast(:day2 as date) order by tanggal desc, "
    "id desc limit 1) t on true left join stok_awal on stok_awal.item_id = item.id "
    "where item.id = any(cast(:ids as integer[]))";

QHash<int, int> rawStock(const QList<int> &ids)
{
    QHash<int, int> result;
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(QLatin1String(RawStock));
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    q.bindValue(QStringLiteral(":day"), dayText());
    q.bindValue(QStringLiteral(":day2"), dayText());
    q.bindValue(QStringLiteral(":ids"), QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}'));
    q.exec();
    while (q.next())
        result.insert(q.value(0).toInt(), q.value(1).toInt());
    return result;
}

int rawOneItem(int itemId)
{
    return rawStock({itemId}).value(itemId, -1);
}

QHash<int, int> rawColumn()
{
    return rawStock(itemIds);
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
    const bool onYear = YearHistory::yearAsked();
    QString error;
    if (onYear) {
        // The history is installed on a fresh database of its own.
        Today = QDate::currentDate();
        FirstDay = Today.addDays(-365);
    } else if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    if (!(onYear ? YearHistory::buildYearFor(app.arguments()) : install()) || !fillTables()) {
        std::fprintf(stderr, "Could not install or fill the database\n");
        return 1;
    }
    inventory = PosBusinessRegistry::instance()->getInventory();
    if (!sameFigures())
        return 1;

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratio = [&](const char *a, const char *b) {
        const double raw = reporter.timeOf(b);
        return raw > 0 ? reporter.timeOf(a) / raw : 0.0;
    };
    std::printf("\nstock on hand of one item with %d adjustments: %.2f ms, plain SQL %.2f ms, ratio %.2fx\n",
                BusyItemAdjustments, reporter.timeOf("BM_OneItem_QtyOnHand"), reporter.timeOf("BM_OneItem_RawSql"),
                ratio("BM_OneItem_QtyOnHand", "BM_OneItem_RawSql"));
    std::printf("stock column of %d items, program/plain SQL: %.2f ms / %.2f ms = %.2fx (goal <= 3.0x)\n", Items,
                reporter.timeOf("BM_StockColumn_Program"), reporter.timeOf("BM_StockColumn_RawSql"),
                ratio("BM_StockColumn_Program", "BM_StockColumn_RawSql"));
    TestDatabase::dropCurrent();
    return 0;
}
