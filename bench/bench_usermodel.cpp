// The users list: loading 10,000 users through the business object against
// filling the list screen's table model with them (the same load, then the
// model and its sort proxy), and sorting the filled list by each column
// through the proxy. Prints fill/load and sort/fill ratios at the end. Needs
// the KOVAR_TEST_PG* variables (see README).

#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessuser.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "hyxentitymodel.h"
#include "appsortfilterproxymodel.h"
#include "hyxsortfilterproxymodel.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int UserRows = 10000;
const char *const Columns[] = {"ID", "User Name", "First Name", "Last Name", "Group", "Created Date"};

// The user screen's columns, as its table model shows them.
class UserListModel : public HYXEntityModel
{
public:
    UserListModel(const QList<EntityUser *> &users, QObject *parent)
        : HYXEntityModel(parent)
        , m_dateFormat(AppContext::instance()->getDateFormat())
    {
        addColumn(QVariant::Int, QStringLiteral("ID"));
        addColumn(QVariant::String, QStringLiteral("User Name"));
        addColumn(QVariant::String, QStringLiteral("First Name"));
        addColumn(QVariant::String, QStringLiteral("Last Name"));
        addColumn(QVariant::String, QStringLiteral("Group"));
        addColumn(QVariant::DateTime, QStringLiteral("Created Date"));
        setEntities(QList<HYXEntity *>(users.cbegin(), users.cend()));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto user = static_cast<EntityUser *>(entityAt(index.row()));
        if (role != Qt::DisplayRole || !user)
            return QVariant();
        switch (index.column()) {
        case 0: return QString::number(user->getId());
        case 1: return user->getUserName();
        case 2: return user->getFirstName();
        case 3: return user->getLastName();
        case 4: return user->getGroup() ? user->getGroup()->getGroupName() : QString();
        case 5: return user->getCreatedTime().toString(m_dateFormat);
        default: return QVariant();
        }
    }

private:
    QString m_dateFormat;
};

BusinessUser *users()
{
    return AppBusinessRegistry::instance()->getUser();
}

void fillTables()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec(QStringLiteral("insert into user_group (name, version) select 'Group ' || g, 1 from generate_series(1, 20) g"));
    q.exec(QStringLiteral(
        "insert into users (first_name, last_name, username, password, user_group_id, currency, createdBy, "
        "createdTime, version) select 'First ' || (g * 7919 % 10007), 'Last ' || (g * 104729 % 10007), 'user' || g, "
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

void BM_FindAll(benchmark::State &state)
{
    for (auto _ : state) {
        const QList<EntityUser *> all = users()->findAll(QString());
        if (all.size() != UserRows)
            state.SkipWithError("wrong row count");
        state.PauseTiming();
        freeLoaded();
        state.ResumeTiming();
    }
}

// What the list screen does on a reload: load, clear the old model, build the
// new one and put it behind a sort proxy.
void BM_ModelFill(benchmark::State &state)
{
    QObject tab;
    UserListModel *model = nullptr;
    HYXSortFilterProxyModel proxy;
    for (auto _ : state) {
        const QList<EntityUser *> all = users()->findAll(QString());
        if (model)
            model->clear();
        delete model;
        model = new UserListModel(all, &tab);
        proxy.setSourceModel(model);
        if (proxy.rowCount() != UserRows)
            state.SkipWithError("wrong row count");
        state.PauseTiming();
        model->clear();
        freeLoaded();
        state.ResumeTiming();
    }
    delete model;
}

// The user screen is a plain tab; its proxy reads dates with the fixed
// pattern, the application's with the configured format.
template <typename Proxy>
void sortBy(benchmark::State &state)
{
    const int column = int(state.range(0));
    state.SetLabel(Columns[column]);
    QObject tab;
    auto model = new UserListModel(users()->findAll(QString()), &tab);
    Proxy proxy;
    proxy.setSourceModel(model);
    for (auto _ : state) {
        proxy.sort(-1);
        proxy.sort(column, Qt::AscendingOrder);
        benchmark::DoNotOptimize(proxy.index(0, column).data());
    }
    model->clear();
    freeLoaded();
}

void BM_Sort(benchmark::State &state)
{
    sortBy<HYXSortFilterProxyModel>(state);
}

void BM_SortApp(benchmark::State &state)
{
    sortBy<AppSortFilterProxyModel>(state);
}

BENCHMARK(BM_FindAll)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ModelFill)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortApp)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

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

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.times["BM_FindAll/iterations:5"];
    const double fill = reporter.times["BM_ModelFill/iterations:5"];
    if (load > 0 && fill > 0) {
        std::printf("\nmodel fill of %d users / findAll: %.2fx (goal <= 1.5x)\n", UserRows, fill / load);
        for (int column = 0; column < 6; ++column) {
            const double sort = reporter.times["BM_Sort/" + std::to_string(column) + "/iterations:5"];
            std::printf("sort by %-12s / fill:    %.2fx (goal < 1.0x)\n", Columns[column], sort / fill);
        }
        const double appSort = reporter.times["BM_SortApp/5/iterations:5"];
        std::printf("sort by %-12s / fill:    %.2fx (goal < 1.0x, configured date format)\n", Columns[5],
                    appSort / fill);
    }
    TestDatabase::dropCurrent();
    return 0;
}
