// Printing. A dine-in bill of 40 lines printed from its saved invoice
// through the report factory and the CUPS backend to a raw queue whose
// device is a socket on this machine, timed until the listener has the last
// byte, against the same bytes sent as one raw job through libcups in this
// process (create the job, start the document, write, finish: the least a
// print takes), also until the last byte arrives; the bytes of both, and of
// the report printed to a capture backend, are compared before either is
// timed, the two sides taking turns.
// Then the incoming-orders screen's refresh with 50 open orders of 10 lines
// each (each refresh frees the previous load, as the screen's tick does)
// against one SQL query of the same rows, every value read and the previous
// rows freed. With KOVAR_YEAR=1 the bill and the orders are added to a
// year's history, whose open orders the queue shows too. Needs the
// KOVAR_TEST_PG* variables and CUPS_SERVER naming a test print server on
// 127.0.0.1 (see README).

#include "appcontext.h"
#include "benchfailures.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "cupsprintbackend.h"
#include "entityconfigcashierprinter.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entityqueue.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "messageboxanswers.h"
#include "printserverbounds.h"
#include "printingfixture.h"
#include "ratioreporter.h"
#include "rawsocketprinter.h"
#include "salesfixture.h"
#include "salesorder.h"
#include "silentprintserver.h"
#include "sqlrows.h"
#include "tablemodelqueue.h"
#include "tabpesananmasuk.h"
#include "testdatabase.h"
#include "yearorders.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cups/cups.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BillLines = 40;
constexpr int QueueOrders = 50;
constexpr int LinesPerOrder = 10;
constexpr int PrintIterations = 40;
constexpr int RefreshIterations = 200;
constexpr int JobTimeoutMs = 30000;

RawSocketPrinter *printer = nullptr;
int invoiceId = -1;
// The boxes the prints showed.
MessageBoxAnswers *boxes = nullptr;

// What the queue must show: the fixture's orders, or on a year's history
// every open order the database holds.
struct ExpectedQueue
{
    int orders = QueueOrders;
    int rows = QueueOrders * LinesPerOrder;
};
ExpectedQueue expected;

// Runs the event loop until the listener has a whole job (the connection
// ended) and, when given, the process has ended too; the job's bytes, or
// false after the timeout.
bool waitForJob(QByteArray *bytes, QProcess *process = nullptr)
{
    bool received = false;
    QEventLoop loop;
    const auto quitWhenDone = [&] {
        if (received && (!process || process->state() == QProcess::NotRunning))
            loop.quit();
    };
    const QMetaObject::Connection job = QObject::connect(printer, &RawSocketPrinter::jobReceived, &loop, [&] {
        received = true;
        quitWhenDone();
    });
    QMetaObject::Connection ended;
    if (process) {
        ended = QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                                 quitWhenDone);
        QObject::connect(process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    }
    QTimer::singleShot(JobTimeoutMs, &loop, &QEventLoop::quit);
    // A job may have ended before the loop started.
    if (printer->pendingConnections() == 0 || !printer->waitForJob(bytes, 0)) {
        loop.exec();
        if (!received || !printer->waitForJob(bytes, 0))
            return false;
    } else {
        received = true;
        if (process && process->state() != QProcess::NotRunning)
            loop.exec();
    }
    QObject::disconnect(job);
    QObject::disconnect(ended);
    return !process || (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0);
}

bool printBill()
{
    return KovarReportFactory::instance()->printBillMakanDitempat(invoiceId);
}

// The bytes as one raw job through libcups, nothing else around it.
QByteArray billBytes;
bool sendThroughLibcups(QString *why)
{
    const QByteArray queue = printer->queueName().toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), "Bill", 0, nullptr);
    if (job <= 0) {
        *why = QString::fromUtf8(cupsLastErrorString());
        return false;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, "Bill", CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(CUPS_HTTP_DEFAULT, billBytes.constData(), size_t(billBytes.size()))
            != HTTP_STATUS_CONTINUE
        || cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK) {
        *why = QString::fromUtf8(cupsLastErrorString());
        return false;
    }
    return true;
}

// The report's bytes from a capture backend, then through CUPS and through
// lp: all three must be the same before the times mean anything.
bool sameBytes(QString *why)
{
    QByteArray captured;
    {
        CapturePrintBackend capture;
        capture.addPrinter(printer->queueName());
        if (!printBill() || capture.jobs().size() != 1) {
            *why = QStringLiteral("the bill was not printed to the capture backend");
            return false;
        }
        captured = capture.jobs().first().data;
    }
    if (captured.isEmpty() || captured.count('\n') < BillLines) {
        *why = QStringLiteral("the bill has %1 bytes, fewer lines than it has items").arg(captured.size());
        return false;
    }
    billBytes = captured;

    QByteArray viaCups;
    if (!printBill() || !waitForJob(&viaCups)) {
        *why = QStringLiteral("the bill printed through CUPS never reached the printer");
        return false;
    }
    QByteArray viaLibcups;
    if (!sendThroughLibcups(why) || !waitForJob(&viaLibcups)) {
        *why = QStringLiteral("the raw job through libcups never reached the printer: ") + *why;
        return false;
    }
    if (viaCups != captured || viaLibcups != captured) {
        *why =
            QStringLiteral("the printer received other bytes: %1 captured, %2 through the factory, %3 through libcups")
                .arg(captured.size())
                .arg(viaCups.size())
                .arg(viaLibcups.size());
        return false;
    }
    std::printf("bill: %d bytes, identical from the capture backend, the factory over CUPS and libcups\n",
                int(captured.size()));
    return true;
}

void BM_BillThroughFactory(benchmark::State &state)
{
    QByteArray bytes;
    for (auto _ : state) {
        if (!printBill() || !waitForJob(&bytes)) {
            fail(state, QStringLiteral("the bill did not reach the printer"));
            return;
        }
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_BillThroughLibcups(benchmark::State &state)
{
    QByteArray bytes;
    QString why;
    for (auto _ : state) {
        if (!sendThroughLibcups(&why) || !waitForJob(&bytes)) {
            fail(state, QStringLiteral("the raw job did not reach the printer: ") + why);
            return;
        }
    }
    state.counters["bytes"] = double(bytes.size());
}

// The rows the queue shows, as one statement: every open dine-in order with
// its table, its lines and their items, every column of each.
const char *QueueSql = "select o.id as order_id, d.id as line_id, o.*, meja.*, d.*, item.* from makan_ditempat o "
                       "inner join meja on meja.id = o.meja_id "
                       "left join makan_ditempat_detail d on d.makan_ditempat_id = o.id "
                       "left join item on item.id = d.item_id "
                       "where o.status is null or o.status <> ? order by o.id, d.id";

struct QueueRows
{
    QSet<int> orders;
    QSet<int> lines;
};

QueueRows shownRows(const TabPesananMasuk &tab)
{
    QueueRows shown;
    const auto model = tab.findChild<TableModelQueue *>();
    if (!model)
        return shown;
    for (HYXEntity *entity : model->entities()) {
        const auto order = qobject_cast<EntityMakanDitempat *>(qobject_cast<EntityQueue *>(entity)->getOrder());
        if (!order)
            continue;
        shown.orders.insert(order->getId());
        for (const EntityMakanDitempatDetail *line : order->getDetails())
            shown.lines.insert(line->getId());
    }
    return shown;
}

// The orders and lines the screen shows against those the statement reads.
bool sameQueue(const TabPesananMasuk &tab, QString *why)
{
    QSqlQuery query;
    query.prepare(QLatin1String(QueueSql));
    const std::vector<QVariantList> rows = readRows(query, int(SalesOrder::DONE));
    QueueRows read;
    for (const QVariantList &row : rows) {
        read.orders.insert(row.at(0).toInt());
        read.lines.insert(row.at(1).toInt());
    }
    const QueueRows shown = shownRows(tab);
    if (int(rows.size()) != expected.rows || read.orders.size() != expected.orders || shown.orders != read.orders
        || shown.lines != read.lines) {
        *why = QStringLiteral("the queue shows %1 orders and %2 lines, the statement reads %3 rows of %4 orders")
                   .arg(shown.orders.size())
                   .arg(shown.lines.size())
                   .arg(rows.size())
                   .arg(read.orders.size());
        return false;
    }
    return true;
}

// A bill printed while the print server is silent: hung (it takes the
// connection and never answers) or not running (its port refuses). The
// print ends by the program's own bound with one box that says why; how long
// the cashier waits for it is measured here, not in the tests, where a
// loaded machine would decide it.
void BM_BillToSilentServer(benchmark::State &state)
{
    const PrintServerBounds programBounds(CupsPrintBackend::programBounds());
    SilentPrintServer server(static_cast<SilentPrintServer::Kind>(state.range(0)));
    if (!server.isListening()) {
        fail(state, QStringLiteral("no silent print server"));
        return;
    }
    boxes->clear();
    for (auto _ : state) {
        const bool printed = printBill();
        if (printed || boxes->count() != 1) {
            fail(state,
                 QStringLiteral("a print to a silent print server %1 with %2 boxes")
                     .arg(printed ? QStringLiteral("printed") : QStringLiteral("failed"))
                     .arg(boxes->count()));
            return;
        }
        boxes->clear();
    }
    state.counters["bound_s"] = CupsPrintBackend::callBoundSeconds();
}

// The screen opened afresh (it reads the queue once as it opens), so that
// its ten-second tick never fires while the bills are timed.
void BM_QueueRefresh_Screen(benchmark::State &state)
{
    timeScreenRefresh<TabPesananMasuk>(state);
}

void BM_QueueRefresh_Sql(benchmark::State &state)
{
    timeStatement(state, QueueSql, int(SalesOrder::DONE), expected.rows);
}

BENCHMARK(BM_BillThroughFactory)->Unit(benchmark::kMillisecond)->Iterations(PrintIterations)->UseRealTime();
BENCHMARK(BM_BillThroughLibcups)->Unit(benchmark::kMillisecond)->Iterations(PrintIterations)->UseRealTime();
BENCHMARK(BM_BillToSilentServer)
    ->Arg(SilentPrintServer::Hung)
    ->Arg(SilentPrintServer::NotRunning)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_QueueRefresh_Screen)->Unit(benchmark::kMillisecond)->Iterations(RefreshIterations)->UseRealTime();
BENCHMARK(BM_QueueRefresh_Sql)->Unit(benchmark::kMillisecond)->Iterations(RefreshIterations)->UseRealTime();

QList<SalesFixture::Line> linesOf(const QList<int> &items)
{
    QList<SalesFixture::Line> lines;
    for (int id : items)
        lines.append({id, 1});
    return lines;
}

// The 40-line dine-in sale that is billed; its order is paid and leaves the
// queue. The sale's invoice id, or -1.
int storeBill(const QList<int> &items)
{
    const QDate today = QDate::currentDate();
    const int order = SalesFixture::storeOrder(QStringLiteral("A1"), today, linesOf(items));
    if (order < 0)
        return -1;
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(order, today, linesOf(items));
    if (!KovarBusinessRegistry::instance()->getSales()->insertInvoice(sale.get())
        || !TestDatabase::exec(QStringLiteral("update makan_ditempat set status = %1 where id = %2")
                                   .arg(int(SalesOrder::DONE))
                                   .arg(order)))
        return -1;
    return sale->getId();
}

bool storeQueue(const QList<int> &items)
{
    const QList<SalesFixture::Line> lines = linesOf(items.mid(0, LinesPerOrder));
    for (int i = 0; i < QueueOrders; ++i) {
        if (SalesFixture::storeOrder(i % 2 ? QStringLiteral("B2") : QStringLiteral("A1"), QDate::currentDate(), lines)
            < 0)
            return false;
    }
    return TestDatabase::exec(QStringLiteral("analyze"));
}

// On a year's history the installer made the tables and seeded the company
// profile, and its administrator stays logged in in place of the fixture's
// cashier; the fixture's printer types are added.
bool addPrinterTypes()
{
    return TestDatabase::exec(
        QStringLiteral("insert into printer_type (printer_type, cash_drawer_cmd, cut_papper_cmd, version) values "
                       "('ESC/POS', '27#112#0#25#250', '29#V#66#0', 1), ('Star', '7', '27#100#3', 1)"));
}

// The fixture's cashier printer in place of the one the year's installer
// seeded.
bool replaceCashier(const QString &printerName)
{
    QSqlQuery seeded;
    seeded.prepare(QStringLiteral("delete from appconfig where appkey = ?"));
    seeded.addBindValue(EntityConfigCashierPrinter::Key);
    return seeded.exec() && PrintingFixture::storeCashier(printerName);
}

void printRatio(const char *what, double measured, double floor, double goal)
{
    std::printf("%s: %.2f ms / %.2f ms = %.2fx (goal <= %.1fx)\n", what, measured, floor,
                floor > 0 ? measured / floor : 0.0, goal);
}

int setUpAndRun(int argc, char **argv)
{
    QString error;
    const bool onAYear = YearHistory::yearAsked();
    if (!RawSocketPrinter::testServerSet(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (onAYear) {
        if (!YearHistory::buildYearFor(QCoreApplication::arguments(), true))
            return 1;
        if (!addPrinterTypes()) {
            std::fprintf(stderr, "Could not add the printer types\n");
            return 1;
        }
        const YearOrders::OpenOrders held = YearOrders::openOrders();
        expected.orders += held.orders;
        expected.rows += held.lines + held.withoutLines;
    } else if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    } else if (!PrintingFixture::createTables()) {
        std::fprintf(stderr, "Could not create the sales and printing tables\n");
        return 1;
    }
    RawSocketPrinter socketPrinter(QStringLiteral("kovar_bench_bill_%1").arg(QCoreApplication::applicationPid()));
    printer = &socketPrinter;
    const QString queue = socketPrinter.queueName();
    if (!socketPrinter.install(&error) || !(onAYear ? replaceCashier(queue) : PrintingFixture::storeCashier(queue))) {
        std::fprintf(stderr, "No printer: %s\n", qPrintable(error));
        return 1;
    }
    QList<int> items;
    for (int i = 1; i <= BillLines; ++i)
        items << SalesFixture::storeMenuItem(QStringLiteral("DISH%1").arg(i, 2, 10, QLatin1Char('0')));
    invoiceId = items.contains(-1) ? -1 : storeBill(items);
    if (invoiceId < 0 || !storeQueue(items)) {
        std::fprintf(stderr, "Could not store the bill and the open orders\n");
        return 1;
    }
    // A print that fails shows a box; here it is answered and recorded.
    MessageBoxAnswers answers;
    boxes = &answers;
    if (!sameBytes(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    {
        const TabPesananMasuk tab;
        if (!sameQueue(tab, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatio("dine-in bill of 40 lines to the last byte, factory/libcups", reporter.timeOf("BM_BillThroughFactory"),
               reporter.timeOf("BM_BillThroughLibcups"), 1.5);
    const QString queued = onAYear ? QStringLiteral("%1 open orders on a year's history").arg(expected.orders)
                                   : QStringLiteral("50 orders of 10 lines");
    printRatio(qPrintable(QStringLiteral("incoming-orders refresh, %1, screen/SQL").arg(queued)),
               reporter.timeOf("BM_QueueRefresh_Screen"), reporter.timeOf("BM_QueueRefresh_Sql"), 3);
    // A silent print server holds the cashier for the program's bound and a
    // moment more, not for a second bound or minutes.
    const double bound = CupsPrintBackend::callBoundSeconds() * 1000.0;
    for (const auto &silent : {std::make_pair("hung", SilentPrintServer::Hung),
                               std::make_pair("not running", SilentPrintServer::NotRunning)}) {
        const double ms = reporter.timeOf("BM_BillToSilentServer/" + std::to_string(int(silent.second)));
        std::printf("bill to a print server %s: %.0f ms (bound %.0f ms)\n", silent.first, ms, bound);
        if (ms > bound + 3000)
            failures << QStringLiteral("a print to a print server %1 took %2 ms, the bound is %3 ms")
                            .arg(QLatin1String(silent.first))
                            .arg(ms, 0, 'f', 0)
                            .arg(bound, 0, 'f', 0);
    }
    for (const AppMessageBox::Shown &box : answers.shown())
        failures << QStringLiteral("a print showed: ") + box.text;
    return failures.isEmpty() ? 0 : 1;
}

}

int main(int argc, char **argv)
{
    // The queue is a real screen; no display is needed for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The per-call debug lines would time the terminal, not the work.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    YearHistory::registerModulesIfAsked();
    PrintingFixture::registerModules();
    const int status = setUpAndRun(argc, argv);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
    if (!failures.isEmpty())
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
    return status;
}
