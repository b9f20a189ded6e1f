// The users list as a person meets it: the user screen (TabUser) refreshing
// its list of 10,000 users through its own table model, sort proxy and view,
// against the floor of loading the same users through the business object;
// and sorting the filled list by each column through the screen's view.
// Both sides of the refresh free what the previous load left, as a reload
// does. Prints the refresh/load and sort/refresh ratios at the end. Needs
// the KOVAR_TEST_PG* variables (see README).

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "appsortfilterproxymodel.h"
#include "businessuser.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "entityuser.h"
#include "ratioreporter.h"
#include "securitymodule.h"
#include "tablemodeluser.h"
#include "tabuser.h"
#include "testdatabase.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int UserRows = 10000;
const char *const Columns[] = {"ID", "User Name", "First Name", "Last Name", "Group", "Created Date"};

BusinessUser *users()
{
    return AppBusinessRegistry::instance()->getUser();
}

void fillTables()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec(
        QStringLiteral("insert into user_group (name, version) select 'Group ' || g, 1 from generate_series(1, 20) g"));
    q.exec(QStringLiteral(
               "insert into users (first_name, last_name, username, password, user_group_id, currency, createdBy, "
               "createdTime, version) select 'First ' || (g * 7919 % 10007), 'Last ' || (g * 104729 % 10007), 'user' "
               "|| g, "
               "md5('x'), 1 + g % 20, 'Rp', -9999, timestamp '2016-01-01' + (g * 7919 % 10007) * interval '1 hour', 1 "
               "from generate_series(1, %1) g")
               .arg(UserRows));
    q.exec(QStringLiteral("analyze"));
}

void freeLoaded()
{
    // Users and their groups both hang under the entity parent.
    AppContext::instance()->clearMemory();
}

// What the screen waits for when the user list is the whole work: the load,
// with the previous load freed.
void BM_FindAll(benchmark::State &state)
{
    QList<EntityUser *> previous;
    for (auto _ : state) {
        qDeleteAll(previous);
        previous = users()->findAll(QString());
        if (previous.size() != UserRows)
            state.SkipWithError("wrong row count");
    }
    qDeleteAll(previous);
    freeLoaded();
}

QTableView *userView(TabUser &tab)
{
    return tab.findChild<QTableView *>(QStringLiteral("tblUser"));
}

// The screen's own refresh (load, the old model freed, the new model behind
// a new sort proxy in the view), then what the event loop does right after:
// the old proxy deleted and the visible rows laid out.
void BM_ScreenRefresh(benchmark::State &state)
{
    TabUser tab;
    tab.resize(1000, 700);
    tab.show();
    QCoreApplication::processEvents();
    QTableView *view = userView(tab);
    for (auto _ : state) {
        tab.refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (view->model()->rowCount() != UserRows)
            state.SkipWithError("wrong row count");
    }
    tab.close();
    freeLoaded();
}

// Sorting the shown list by a column as a click on its header does.
void BM_Sort(benchmark::State &state)
{
    const int column = int(state.range(0));
    state.SetLabel(Columns[column]);
    TabUser tab;
    QTableView *view = userView(tab);
    auto proxy = static_cast<QSortFilterProxyModel *>(view->model());
    for (auto _ : state) {
        proxy->sort(-1);
        view->sortByColumn(column, Qt::AscendingOrder);
        benchmark::DoNotOptimize(proxy->index(0, column).data());
    }
    freeLoaded();
}

// The user screen's proxy reads dates with the fixed pattern; the screens
// built on the application's proxy read them with the configured format.
void BM_SortApp(benchmark::State &state)
{
    const int column = int(state.range(0));
    state.SetLabel(Columns[column]);
    QObject tab;
    auto model = new TableModelUser(users()->findAll(QString()), &tab);
    AppSortFilterProxyModel proxy;
    proxy.setSourceModel(model);
    for (auto _ : state) {
        proxy.sort(-1);
        proxy.sort(column, Qt::AscendingOrder);
        benchmark::DoNotOptimize(proxy.index(0, column).data());
    }
    model->clear();
    freeLoaded();
}

BENCHMARK(BM_FindAll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScreenRefresh)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortApp)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    AppContext::instance()->setDateFormat(QStringLiteral("d MMM yyyy"));
    registerSecurityModule();
    QString error;
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    AppMapperRegistry *mappers = AppMapperRegistry::instance();
    const int mode = HYXDataMapper::DropAndCreate;
    if (!mappers->getUserGroup()->createTable(mode) || !mappers->getUser()->createTable(mode)) {
        std::fprintf(stderr, "Cannot create the user tables\n");
        return 1;
    }
    fillTables();

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.timeOf("BM_FindAll");
    const double fill = reporter.timeOf("BM_ScreenRefresh");
    if (load > 0 && fill > 0) {
        std::printf("\nuser screen refresh of %d users / findAll: %.2fx (goal <= 1.5x)\n", UserRows, fill / load);
        for (int column = 0; column < 6; ++column) {
            const double sort = reporter.timeOf("BM_Sort/" + std::to_string(column));
            std::printf("sort by %-12s / refresh: %.2fx (goal < 1.0x)\n", Columns[column], sort / fill);
        }
        const double appSort = reporter.timeOf("BM_SortApp/5");
        std::printf("sort by %-12s / refresh: %.2fx (goal < 1.0x, application proxy, configured date format)\n",
                    Columns[5], appSort / fill);
    }
    TestDatabase::dropCurrent();
    return 0;
}
