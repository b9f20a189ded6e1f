// Saving dine-in sales. One sale (header, dine-in row, ten lines of stock
// items with their stock-card rows, a new "TRD" number) through its mapper,
// against the same rows written by hand in the fewest statements (one: a
// prepared statement that draws the number and writes every row); one sale
// of each is stored and compared row by row before either is timed, both
// sides take turns, and both delete what they stored outside the timing.
// Beside them the till's own path: a dine-in order of the ten dishes and its
// bill through the sales business object, each checked against the
// restaurant's currency in its transaction as the till saves them, timed a
// save each; then the statements that 20 rounds of order, bill and table
// ended send, as the client sends them.
// Then cashiers at once: 1 and 8 processes of this program (started with
// --cashier, as separate tills would be) each saving 500 such sales through
// the mapper, in sales per second; the run fails if a number was handed out
// twice, a save failed or a sale is missing a line. With KOVAR_YEAR=1 all of
// it runs on top of a year's history. Needs the KOVAR_TEST_PG* variables
// (see README).

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "benchfailures.h"
#include "benchsaves.h"
#include "businessconfiguration.h"
#include "businesspenjualan.h"
#include "datamapperappconfig.h"
#include "datamapperinvoicemakanditempat.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "entitymakanditempat.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "ratioreporter.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int LinesPerSale = 10;
constexpr int SalesPerCashier = 500;
constexpr int SaveIterations = 200;
constexpr int HistorySales = 2000;
constexpr int CashierTimeoutMs = 10 * 60 * 1000;
constexpr int TillRounds = 20;
const char *CashierSwitch = "--cashier";

QList<int> itemIds;
int orderId = 0;
// The order's version as a till has it loaded: read once, as saving a sale
// does not change the order.
int orderVersion = 0;
struct CashierFigures
{
    int cashiers = 0;
    double perSecond = 0;
    double msPerSale = 0;
};
std::vector<CashierFigures> cashierFigures;

void quietLogging()
{
    // The per-call debug lines would time the terminal, not the statements.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

QList<SalesFixture::Line> saleLines()
{
    QList<SalesFixture::Line> lines;
    for (int id : qAsConst(itemIds))
        lines.append({id, 1});
    return lines;
}

bool readOrderVersion()
{
    orderVersion = SalesFixture::orderVersion(orderId);
    return orderVersion != HYXEntity::NoValue;
}

// The mapper's own path, as a cashier's save takes it: the sale built from
// the loaded order, then stored.
bool saveThroughMapper(QString *number, QString *error)
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(orderId, orderVersion, QDate::currentDate(), saleLines());
    DataMapperInvoiceMakanDitempat *mapper = KovarMapperRegistry::instance()->getInvoiceMakanDitempat();
    if (!mapper->insert(sale.get())) {
        *error = mapper->takeError();
        return false;
    }
    *number = sale->getInvoice()->getInvoiceNo();
    return true;
}

// The same rows written by hand in the fewest statements: one statement a
// sale, which draws the number (the running number's row is bumped, and so
// locked, for that statement alone), writes the header, the dine-in row, the
// lines and their stock-card rows, and commits by itself.
class RawSale
{
public:
    bool prepare(QString *error)
    {
        m_sale = QSqlQuery(QSqlDatabase::database());
        m_format =
            TestDatabase::scalar(QStringLiteral("select format from keytable where key_name = 'TRD'")).toString();
        const bool ok = m_sale.prepare(QStringLiteral(
            "with drawn as (update keytable set next_id = next_id + increment_by, updatedBy = :keyUser, updatedTime = "
            "now(), version = version + 1 where key_name = 'TRD' returning next_id - increment_by as counter, "
            "no_zero), "
            "head as (insert into invoice (invoice_date, no, note, status, invoice_type, sub_total_currency, "
            "sub_total_amount, disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, tax_amount, "
            "grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, "
            "net_due_amount, other_payment_currency, other_payment_amount, service_perc, service_currency, "
            "service_amount, member_id, agent_id, pemesan, employee_id, acct_code, createdBy, createdTime, version) "
            "select :day, :prefix || case when char_length(counter::text) >= no_zero then counter::text else "
            "lpad(counter::text, cast(no_zero as integer), '0') end, null, 1, 'TRD', 'Rp', :bill1, "
            "0, 'Rp', 0, 0, "
            "'Rp', 0, 'Rp', :bill2, 'Rp', :bill3, 'Rp', 0, 'Rp', 0, 0, 'Rp', 0, null, null, null, null, '1010', "
            ":headUser, now(), 1 from drawn returning id, no, invoice_date), "
            "kind as (insert into invoice_makan_ditempat (invoice_id, makan_ditempat_id, employee_id, agent_id, "
            "due_date, createdBy, createdTime, version) select id, :order, null, null, null, :kindUser, now(), 1 "
            "from head), "
            "lines as (insert into invoice_detail (invoice_id, item_id, qty, price_each_currency, price_each_amount, "
            "discount_currency, discount_amount, total_currency, total_amount, createdBy, createdTime, version) "
            "select head.id, t.item_id, 1, 'Rp', :piece1, 'Rp', 0, 'Rp', :piece2, :lineUser, now(), 1 from head, "
            "unnest(cast(:items as integer[])) with ordinality as t(item_id, n) order by t.n returning id, item_id, "
            "qty, price_each_currency, price_each_amount), "
            "card as (insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
            "unit_price_currency, unit_price_amount, tran_type, tran_id, no, createdBy, createdTime, version) select "
            "head.invoice_date, lines.item_id, 0, lines.qty, 0, lines.price_each_currency, lines.price_each_amount, "
            ":sale, lines.id, head.no, null, now(), 1 from lines cross join head join item on item.id = "
            "lines.item_id where item.item_type = :stock order by lines.id) "
            "select no from head"));
        if (!ok)
            *error = m_sale.lastError().text();
        return ok;
    }

    // One statement, committed by itself; false with *error set.
    bool save(QString *number, QString *error)
    {
        const double piece = 10000;
        const double bill = piece * itemIds.size();
        const int noUser = HYXEntity::NoValue;
        QStringList items;
        for (int id : qAsConst(itemIds))
            items << QString::number(id);
        m_sale.bindValue(QStringLiteral(":keyUser"), noUser);
        m_sale.bindValue(QStringLiteral(":day"), QDate::currentDate());
        m_sale.bindValue(QStringLiteral(":prefix"), QDateTime::currentDateTime().toString(m_format));
        m_sale.bindValue(QStringLiteral(":bill1"), bill);
        m_sale.bindValue(QStringLiteral(":bill2"), bill);
        m_sale.bindValue(QStringLiteral(":bill3"), bill);
        m_sale.bindValue(QStringLiteral(":headUser"), noUser);
        m_sale.bindValue(QStringLiteral(":order"), orderId);
        m_sale.bindValue(QStringLiteral(":kindUser"), noUser);
        m_sale.bindValue(QStringLiteral(":piece1"), piece);
        m_sale.bindValue(QStringLiteral(":piece2"), piece);
        m_sale.bindValue(QStringLiteral(":lineUser"), noUser);
        m_sale.bindValue(QStringLiteral(":items"), QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}'));
        m_sale.bindValue(QStringLiteral(":sale"), int(EntityItemHistory::SALE));
        m_sale.bindValue(QStringLiteral(":stock"), int(EntityItem::INVENTORY));
        if (!m_sale.exec() || !m_sale.next()) {
            *error = m_sale.lastError().text();
            return false;
        }
        *number = m_sale.value(0).toString();
        m_sale.finish();
        return true;
    }

private:
    QSqlQuery m_sale;
    QString m_format;
};

RawSale *rawSale = nullptr;

// The sales tables; the sales stored before the mark are the restaurant's
// history and stay, and the numbers keep running.
DocumentTables saleTables({{QStringLiteral("item_history"),
                            QStringLiteral("tran_type = %1").arg(int(EntityItemHistory::SALE))},
                           {QStringLiteral("invoice_detail"), QString()},
                           {QStringLiteral("invoice_makan_ditempat"), QString()},
                           {QStringLiteral("invoice"), QString()}});

bool deleteSales()
{
    return saleTables.removeSinceMark();
}

bool saveRaw(QString *number, QString *error)
{
    return rawSale->save(number, error);
}

// The stored rows of the sale with this number, without what differs
// between any two sales (ids, number, times), one text per table.
QStringList storedRows(const QString &number)
{
    const QString header = QStringLiteral("(select id from invoice where no = '%1')").arg(number);
    const QStringList
        sql {QStringLiteral("select (to_jsonb(i) - 'id' - 'no' - 'createdtime')::text from invoice i where i.id = ")
                 + header,
             QStringLiteral("select (to_jsonb(k) - 'id' - 'invoice_id' - 'createdtime')::text "
                            "from invoice_makan_ditempat k where k.invoice_id = ")
                 + header,
             QStringLiteral("select string_agg((to_jsonb(d) - 'id' - 'invoice_id' - 'createdtime')::text, ' ' "
                            "order by d.id) from invoice_detail d where d.invoice_id = ")
                 + header,
             QStringLiteral("select string_agg((to_jsonb(h) - 'id' - 'tran_id' - 'no' - 'createdtime')::text, ' ' "
                            "order by h.id) from item_history h join invoice_detail d on d.id = h.tran_id "
                            "where h.tran_type = %1 and d.invoice_id = ")
                     .arg(int(EntityItemHistory::SALE))
                 + header};
    return scalarTexts(sql);
}

void BM_SaveDineIn_Mapper(benchmark::State &state)
{
    timeSaves(state, saveThroughMapper, deleteSales);
}

void BM_SaveDineIn_Raw(benchmark::State &state)
{
    timeSaves(state, saveRaw, deleteSales);
}

// The till's own path, on a table of its own that each round frees again.
const QString TillTable = QStringLiteral("B2");

// The till's documents: the bills' rows and the orders.
DocumentTables tillTables({{QStringLiteral("item_history"),
                            QStringLiteral("tran_type = %1").arg(int(EntityItemHistory::SALE))},
                           {QStringLiteral("invoice_detail"), QString()},
                           {QStringLiteral("invoice_makan_ditempat"), QString()},
                           {QStringLiteral("invoice"), QString()},
                           {QStringLiteral("makan_ditempat_detail"), QString()},
                           {QStringLiteral("makan_ditempat"), QString()}});

BusinessPenjualan *tillSales()
{
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    sales->clearErrors();
    return sales;
}

// One step of a round at the till; false with *error set.
using TillStep = std::function<bool(QString *error)>;

// A round at the till: the order of the dishes on its table, the bill of
// the order paid in full, and the table ended, each through the sales
// business object; step runs each of the three (its name, the step), and
// the round stops at the first that fails.
bool tillRound(const std::function<bool(const char *name, const TillStep &step)> &step)
{
    std::unique_ptr<EntityMakanDitempat> order;
    return step("order",
                [&order](QString *failed) {
                    order = SalesFixture::newOrder(TillTable, QDate::currentDate(), saleLines());
                    BusinessPenjualan *sales = tillSales();
                    if (sales->insertNewOrder(order.get()))
                        return true;
                    *failed = QStringLiteral("order: ") + sales->errorString();
                    return false;
                })
        && step("bill",
                [&order](QString *failed) {
                    std::unique_ptr<EntityInvoiceMakanDitempat> bill =
                        SalesFixture::newSale(order->getId(), order->getVersion(), QDate::currentDate(), saleLines());
                    BusinessPenjualan *sales = tillSales();
                    if (sales->insertInvoice(bill.get()))
                        return true;
                    *failed = QStringLiteral("bill: ") + sales->errorString();
                    return false;
                })
        && step("table ended", [&order](QString *failed) {
               BusinessPenjualan *sales = tillSales();
               if (sales->makanDitempatSelesai(order.get()))
                   return true;
               *failed = QStringLiteral("table ended: ") + sales->errorString();
               return false;
           });
}

// Rounds at the till, the time of the one named step each; what they
// stored is deleted outside the timing.
void timeTillStep(benchmark::State &state, const char *timed)
{
    QString error;
    for (auto _ : state) {
        double seconds = 0;
        const bool done = tillRound([&](const char *name, const TillStep &step) {
            QElapsedTimer clock;
            clock.start();
            const bool ok = step(&error);
            if (qstrcmp(name, timed) == 0)
                seconds = double(clock.nsecsElapsed()) / 1e9;
            return ok;
        });
        if (!done || !tillTables.removeSinceMark()) {
            fail(state, error.isEmpty() ? QStringLiteral("the till's rounds could not be deleted") : error);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_TillOrder_Business(benchmark::State &state)
{
    timeTillStep(state, "order");
}

void BM_TillBill_Business(benchmark::State &state)
{
    timeTillStep(state, "bill");
}

// The statements of each step over the rounds, as the client sends them,
// and the times it waited for the server.
struct TillStatements
{
    std::map<std::string, qint64> statements;
    qint64 total = 0;
    qint64 roundTrips = 0;
};

bool countTillStatements(int rounds, TillStatements *counted, QString *error)
{
    for (int i = 0; i < rounds; ++i) {
        const bool done = tillRound([counted, error](const char *name, const TillStep &step) {
            const StockFixture::StatementCount before = StockFixture::StatementCount::now();
            const bool ok = step(error);
            const StockFixture::StatementCount after = StockFixture::StatementCount::now();
            const qint64 sent = after.committed + after.failed - before.committed - before.failed;
            counted->statements[name] += sent;
            counted->total += sent;
            counted->roundTrips += after.roundTrips - before.roundTrips;
            return ok;
        });
        if (!done)
            return false;
    }
    return tillTables.removeSinceMark();
}

// The restaurant's locale (rupiah, as the sales are priced), stored as the
// installer stores it where it is not, so that every save meets the check of
// its amounts against it.
bool storeLocale()
{
    if (!AppMapperRegistry::instance()->getAppConfig()->createTable(HYXDataMapper::CreateIfMissing))
        return false;
    const QString stored = QStringLiteral("select count(*) from appconfig where appkey = 'localization'");
    if (TestDatabase::scalar(stored).toInt() > 0)
        return true;
    return AppBusinessRegistry::instance()->getConfiguration()->insertInitialData(QStringLiteral("id_ID"));
}

int nextNumber()
{
    return TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRD'")).toInt();
}

// What each cashier process reported once it ended.
struct CashierRun
{
    QStringList numbers;
    int failedSaves = 0;
    bool ended = false;
};

CashierRun readCashier(QProcess &process)
{
    CashierRun run;
    const QStringList out =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : out) {
        if (line.startsWith(QLatin1String("done "))) {
            run.failedSaves = line.mid(5).toInt();
            run.ended = process.exitStatus() == QProcess::NormalExit;
        } else if (line != QLatin1String("ready")) {
            run.numbers << line;
        }
    }
    return run;
}

// n cashier processes, each ready and connected before any starts saving;
// timed from the start signal until the last has ended.
void BM_Cashiers(benchmark::State &state)
{
    const int cashiers = int(state.range(0));
    const int expected = cashiers * SalesPerCashier;
    for (auto _ : state) {
        state.PauseTiming();
        deleteSales();
        const int firstNumber = nextNumber();
        QStringList arguments {QLatin1String(CashierSwitch), TestDatabase::currentName(), QString::number(orderId),
                               QString::number(SalesPerCashier)};
        for (int id : qAsConst(itemIds))
            arguments << QString::number(id);
        std::vector<std::unique_ptr<QProcess>> tills;
        for (int c = 0; c < cashiers; ++c) {
            auto till = std::make_unique<QProcess>();
            till->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            till->start(QCoreApplication::applicationFilePath(), arguments);
            tills.push_back(std::move(till));
        }
        for (const auto &till : tills) {
            while (till->bytesAvailable() < 6 && till->waitForReadyRead(30000)) { }
            if (till->peek(6) != "ready\n") {
                fail(state, QStringLiteral("a cashier process did not start: %1").arg(till->errorString()));
                return;
            }
        }
        state.ResumeTiming();
        QElapsedTimer wall;
        wall.start();
        for (const auto &till : tills) {
            // Written now, not when this process next waits on that till.
            till->write("go\n");
            till->waitForBytesWritten(30000);
            till->closeWriteChannel();
        }
        for (const auto &till : tills)
            till->waitForFinished(CashierTimeoutMs);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.PauseTiming();

        QSet<QString> numbers;
        int printed = 0;
        int failedSaves = 0;
        for (const auto &till : tills) {
            const CashierRun run = readCashier(*till);
            if (!run.ended) {
                fail(state, QStringLiteral("a cashier process did not finish"));
                return;
            }
            printed += run.numbers.size();
            failedSaves += run.failedSaves;
            for (const QString &number : run.numbers)
                numbers.insert(number);
        }
        const int stored = TestDatabase::scalar(QStringLiteral("select count(*) from invoice where id > %1")
                                                    .arg(saleTables.markOf(QStringLiteral("invoice"))))
                               .toInt();
        const int storedDuplicates =
            TestDatabase::scalar(QStringLiteral("select count(*) - count(distinct no) from invoice")).toInt();
        // A sale missing its dine-in row or any of its lines.
        const int incomplete =
            TestDatabase::scalar(
                QStringLiteral("select count(*) from invoice i where i.id > %1 and (not exists (select 1 from "
                               "invoice_makan_ditempat k where k.invoice_id = i.id) or (select count(*) from "
                               "invoice_detail d where d.invoice_id = i.id) <> %2)")
                    .arg(saleTables.markOf(QStringLiteral("invoice")))
                    .arg(LinesPerSale))
                .toInt();
        const int drawn = nextNumber() - firstNumber;
        const int duplicates = printed - numbers.size() + storedDuplicates;
        // A failed run ends here: the timing stays paused for good.
        if (duplicates != 0) {
            fail(state, QStringLiteral("%1 cashiers: %2 numbers handed out twice").arg(cashiers).arg(duplicates));
            return;
        }
        if (failedSaves != 0 || printed != expected || stored != expected || drawn != expected) {
            fail(state,
                 QStringLiteral("%1 cashiers: %2 saves failed; %3 of %4 sales saved, %5 stored, %6 numbers "
                                "drawn")
                     .arg(cashiers)
                     .arg(failedSaves)
                     .arg(printed)
                     .arg(expected)
                     .arg(stored)
                     .arg(drawn));
            return;
        }
        if (incomplete != 0) {
            fail(state, QStringLiteral("%1 cashiers: %2 sales without all their lines").arg(cashiers).arg(incomplete));
            return;
        }
        state.counters["sales_per_s"] = expected / seconds;
        cashierFigures.push_back({cashiers, expected / seconds, seconds * 1000 / expected});
        deleteSales();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SaveDineIn_Mapper)->Unit(benchmark::kMillisecond)->Iterations(SaveIterations);
BENCHMARK(BM_SaveDineIn_Raw)->Unit(benchmark::kMillisecond)->Iterations(SaveIterations);
BENCHMARK(BM_TillOrder_Business)->Unit(benchmark::kMillisecond)->Iterations(SaveIterations)->UseManualTime();
BENCHMARK(BM_TillBill_Business)->Unit(benchmark::kMillisecond)->Iterations(SaveIterations)->UseManualTime();
BENCHMARK(BM_Cashiers)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// One till: connects to the named database, says "ready", waits for a line
// on its input, then saves its sales one after the other through the
// mapper and prints each number, and at the end "done" and how many saves
// failed (each failure's text goes to the error output).
int runCashier(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    quietLogging();
    SalesFixture::registerModules();
    const QStringList arguments = app.arguments();
    bool ok = arguments.size() == 5 + LinesPerSale;
    int sales = 0;
    for (int i = 3; ok && i < arguments.size(); ++i) {
        const int value = arguments.at(i).toInt(&ok);
        if (i == 3)
            orderId = value;
        else if (i == 4)
            sales = value;
        else
            itemIds << value;
    }
    if (!ok) {
        std::fprintf(stderr, "usage: %s %s database order sales item...\n", argv[0], CashierSwitch);
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(arguments.at(2));
    if (!db.open()) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    if (!readOrderVersion()) {
        std::fprintf(stderr, "No order %d\n", orderId);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);
    int failedSaves = 0;
    QString number, error;
    for (int i = 0; i < sales; ++i) {
        if (saveThroughMapper(&number, &error)) {
            std::printf("%s\n", qPrintable(number));
        } else {
            ++failedSaves;
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
        }
    }
    std::printf("done %d\n", failedSaves);
    return failedSaves == 0 ? 0 : 1;
}

}

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == CashierSwitch)
        return runCashier(argc, argv);

    QCoreApplication app(argc, argv);
    quietLogging();
    const bool onAYear = YearHistory::registerModulesIfAsked();
    SalesFixture::registerModules();
    QString error;
    if (onAYear) {
        // The year's installer made the sales tables, and the year holds the
        // table "A1", the cash account and the running numbers. The sales
        // are saved with no one logged in, as the cashier processes and the
        // hand-written side save them.
        if (!YearHistory::buildYearFor(app.arguments()))
            return 1;
    } else if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    } else if (!SalesFixture::createTables()) {
        std::fprintf(stderr, "Could not create the sales tables\n");
        return 1;
    }
    for (int i = 1; i <= LinesPerSale; ++i)
        itemIds << StockFixture::storeItem(QStringLiteral("DISH%1").arg(i), 100000);
    orderId = SalesFixture::storeOrder(QStringLiteral("A1"), QDate::currentDate(), {});
    RawSale raw;
    rawSale = &raw;
    if (itemIds.contains(-1) || orderId < 0 || !readOrderVersion() || !raw.prepare(&error) || !storeLocale()) {
        std::fprintf(stderr, "Could not store the items and order or prepare the statements: %s\n", qPrintable(error));
        return 1;
    }
    // What is there now stays (the year's sales): only what is saved from
    // here on is deleted.
    saleTables.mark();
    if (!sameSavedRows("sale", saveThroughMapper, saveRaw, storedRows, saleTables)
        || !saleTables.storeHistory(HistorySales, saveRaw, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    tillTables.mark();

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double mapper = reporter.timeOf("BM_SaveDineIn_Mapper");
    const double rawTime = reporter.timeOf("BM_SaveDineIn_Raw");
    std::printf("\ndine-in sale of %d lines, mapper/raw: %.2f ms / %.2f ms = %.2fx (goal <= 1.5x)\n", LinesPerSale,
                mapper, rawTime, rawTime > 0 ? mapper / rawTime : 0.0);
    const double order = reporter.timeOf("BM_TillOrder_Business");
    const double bill = reporter.timeOf("BM_TillBill_Business");
    std::printf("the till through the business objects: order of %d lines %.2f ms, its bill %.2f ms a save "
                "(bill/raw %.2fx)\n",
                LinesPerSale, order, bill, rawTime > 0 ? bill / rawTime : 0.0);
    for (const CashierFigures &figures : cashierFigures)
        std::printf("%d cashier(s) saving %d sales each: %.0f sales/s (%.2f ms a sale)\n", figures.cashiers,
                    SalesPerCashier, figures.perSecond, figures.msPerSale);
    // Counted last: the count traces the connection from then on.
    TillStatements counted;
    if (!countTillStatements(TillRounds, &counted, &error)) {
        std::fprintf(stderr, "the till's rounds failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d rounds of order, bill and table ended: %lld statements (order %lld, bill %lld, table ended "
                "%lld), %lld round trips\n",
                TillRounds, counted.total, counted.statements["order"], counted.statements["bill"],
                counted.statements["table ended"], counted.roundTrips);
    return endRun();
}
