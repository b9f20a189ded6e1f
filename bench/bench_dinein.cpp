// The dine-in tables screen. Its refresh with 100 restaurant tables and 60
// open orders of 8 lines each (every table with its open orders, a free
// table as one row; each refresh frees the previous rows) against one SQL
// query of the same rows: every table left-joined with its open orders,
// their lines and items, every value read and the previous rows freed. The
// orders and lines both show are compared before either is timed. With
// KOVAR_YEAR=1 the tables and orders are added to a year's history, whose
// own tables and open orders the screen shows too. Needs the KOVAR_TEST_PG*
// variables (see README).

#include "appcontext.h"
#include "benchfailures.h"
#include "dineinmodule.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "hyxentitymodel.h"
#include "ratioreporter.h"
#include "salesfixture.h"
#include "salesorder.h"
#include "sqlrows.h"
#include "tabmakanditempat.h"
#include "testdatabase.h"
#include "yearorders.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Tables = 100;
constexpr int OpenOrders = 60;
constexpr int LinesPerOrder = 8;
constexpr int RefreshIterations = 200;

// The rows the screen shows, as one statement.
const char *TablesSql = "select meja.id as table_id, o.id as order_id, d.id as line_id, meja.*, o.*, d.*, item.* "
                        "from meja "
                        "left join makan_ditempat o on o.meja_id = meja.id and (o.status is null or o.status <> ?) "
                        "left join makan_ditempat_detail d on d.makan_ditempat_id = o.id "
                        "left join item on item.id = d.item_id "
                        "order by meja.nama, o.id, d.id";

constexpr int SqlRows = (Tables - OpenOrders) + OpenOrders * LinesPerOrder;

// What the screen and the statement must show: the fixture's tables and
// orders, or on a year's history what the database holds.
struct Expected
{
    int tables = Tables;
    int orders = OpenOrders;
    // A free table is one row, and so is each open order.
    int shownRows = Tables;
    // A free table is one row, an open order one a line (one without lines
    // one row).
    int sqlRows = SqlRows;
};
Expected expected;

Expected heldByTheDatabase()
{
    const YearOrders::OpenOrders held = YearOrders::openOrders();
    return {held.tables, held.orders, held.freeTables + held.orders, held.freeTables + held.lines + held.withoutLines};
}

struct Shown
{
    QSet<int> tables;
    QSet<int> orders;
    QSet<int> lines;
};

Shown shownBy(const TabMakanDitempat &tab)
{
    Shown shown;
    const auto view = tab.findChild<QTableView *>(QStringLiteral("tblMeja"));
    const auto model = tab.findChild<HYXEntityModel *>();
    if (!view || !model)
        return shown;
    for (HYXEntity *entity : model->entities()) {
        const auto order = qobject_cast<EntityMakanDitempat *>(entity);
        if (!order || !order->getMeja())
            continue;
        shown.tables.insert(order->getMeja()->getId());
        if (order->getId() == HYXEntity::NoValue)
            continue;
        shown.orders.insert(order->getId());
        for (const EntityMakanDitempatDetail *line : order->getDetails())
            shown.lines.insert(line->getId());
    }
    return shown;
}

bool sameRows(const TabMakanDitempat &tab, QString *why)
{
    QSqlQuery query;
    query.prepare(QLatin1String(TablesSql));
    const std::vector<QVariantList> rows = readRows(query, int(SalesOrder::DONE));
    Shown read;
    for (const QVariantList &row : rows) {
        read.tables.insert(row.at(0).toInt());
        if (!row.at(1).isNull())
            read.orders.insert(row.at(1).toInt());
        if (!row.at(2).isNull())
            read.lines.insert(row.at(2).toInt());
    }
    const Shown shown = shownBy(tab);
    const int shownRows = tab.findChild<QTableView *>(QStringLiteral("tblMeja"))->model()->rowCount();
    if (int(rows.size()) != expected.sqlRows || shownRows != expected.shownRows || shown.tables != read.tables
        || shown.orders != read.orders || shown.lines != read.lines || read.orders.size() != expected.orders) {
        *why = QStringLiteral("the screen shows %1 rows, %2 orders and %3 lines; the statement reads %4 rows of %5 "
                              "orders")
                   .arg(shownRows)
                   .arg(shown.orders.size())
                   .arg(shown.lines.size())
                   .arg(rows.size())
                   .arg(read.orders.size());
        return false;
    }
    return true;
}

void BM_TablesRefresh_Screen(benchmark::State &state)
{
    timeScreenRefresh<TabMakanDitempat>(state);
}

void BM_TablesRefresh_Sql(benchmark::State &state)
{
    timeStatement(state, TablesSql, int(SalesOrder::DONE), expected.sqlRows);
}

BENCHMARK(BM_TablesRefresh_Screen)->Unit(benchmark::kMillisecond)->Iterations(RefreshIterations)->UseRealTime();
BENCHMARK(BM_TablesRefresh_Sql)->Unit(benchmark::kMillisecond)->Iterations(RefreshIterations)->UseRealTime();

// Tables "T001".. beside the fixture's two, the first 60 of all of them by
// name with an open order of 8 lines, and as many finished orders that the
// screen must leave out.
bool storeTablesAndOrders()
{
    QList<int> items;
    for (int i = 1; i <= LinesPerOrder; ++i)
        items << SalesFixture::storeMenuItem(QStringLiteral("DISH%1").arg(i));
    if (items.contains(-1))
        return false;
    QList<SalesFixture::Line> lines;
    for (int id : qAsConst(items))
        lines.append({id, 2});
    for (int i = 1; i <= Tables - 2; ++i) {
        if (!TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('T%1', 'Table %1', 1)")
                                    .arg(i, 3, 10, QLatin1Char('0'))))
            return false;
    }
    QSqlQuery tables(QStringLiteral("select kode from meja order by nama limit %1").arg(OpenOrders));
    QStringList codes;
    while (tables.next())
        codes << tables.value(0).toString();
    for (const QString &kode : qAsConst(codes)) {
        const int done = SalesFixture::storeOrder(kode, QDate::currentDate(), lines);
        if (done < 0 || SalesFixture::storeOrder(kode, QDate::currentDate(), lines) < 0
            || !TestDatabase::exec(QStringLiteral("update makan_ditempat set status = %1 where id = %2")
                                       .arg(int(SalesOrder::DONE))
                                       .arg(done)))
            return false;
    }
    return codes.size() == OpenOrders && TestDatabase::exec(QStringLiteral("analyze"));
}

int setUpAndRun(int argc, char **argv)
{
    QString error;
    const bool onAYear = YearHistory::yearAsked();
    // The year's installer made the sales tables, and its tables "A1" and
    // "B2" stay beside the ones stored here.
    if (onAYear) {
        if (!YearHistory::buildYearFor(QCoreApplication::arguments(), true))
            return 1;
    } else if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if ((!onAYear && !SalesFixture::createTables()) || !storeTablesAndOrders()) {
        std::fprintf(stderr, "Could not store the tables and orders\n");
        return 1;
    }
    if (onAYear)
        expected = heldByTheDatabase();
    {
        const TabMakanDitempat tab;
        if (!sameRows(tab, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double screen = reporter.timeOf("BM_TablesRefresh_Screen");
    const double sql = reporter.timeOf("BM_TablesRefresh_Sql");
    const QString shown = onAYear
        ? QStringLiteral("%1 tables and %2 open orders on a year's history").arg(expected.tables).arg(expected.orders)
        : QStringLiteral("100 tables and 60 orders of 8 lines");
    std::printf("\ndine-in tables refresh, %s, screen/SQL: %.2f ms / %.2f ms = %.2fx (goal <= 3.0x)\n",
                qPrintable(shown), screen, sql, sql > 0 ? screen / sql : 0.0);
    return failures.isEmpty() ? 0 : 1;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The per-call debug lines would time the terminal, not the work.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    YearHistory::registerModulesIfAsked();
    SalesFixture::registerModules();
    registerDineinModule();
    const int status = setUpAndRun(argc, argv);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
    if (!failures.isEmpty())
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
    return status;
}
