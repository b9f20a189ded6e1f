// Data mapper against hand-written QSqlQuery code on the same PostgreSQL
// server: loading 100,000 rows, inserting 10,000 rows in one transaction, and
// the memory that loaded entities take. Both sides of a load free what they
// loaded inside the timing; both sides of an insert roll back outside it.
// Prints the mapper/raw ratios at the end. Needs the KOVAR_TEST_PG*
// variables (see README).

#include "appcontext.h"
#include "ratioreporter.h"
#include "sampleentities.h"
#include "sqltransaction.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Row counts shared by the setup SQL, the row-count checks and the printed summary; fillTable
// inserts LoadRows rows, so every findAll must return exactly that many.
constexpr int LoadRows = 100000;
constexpr int InsertRows = 10000;

// Created in main before any benchmark runs and parented to the application; samples is built with
// refs, so refs has to exist first.
DataMapperSampleRef *refs = nullptr;
DataMapperSample *samples = nullptr;

// One loaded row for the raw side, holding the values the mapper's entity gets, so both sides
// allocate comparable data per row.
struct RawRow
{
    int id, createdBy, updatedBy, version;
    QDateTime createdTime, updatedTime;
    QString code, name;
    int quantity;
    qint64 priceRaw;
    QString currency;
    int refId;
    QString refLabel;
    QString note;
    QDate day;
    QDateTime stamp;
    bool active;
    double ratio;
};

// Fills sample_ref with 100 rows and sample with LoadRows rows in two server-side statements. Each
// ref_id is 1 + g % 100, so it stays within 1..100: g = 100 gives 1 and g = 99 gives 100. quantity
// cycles through 0..49 and day moves one day per row over 300 days.
void fillTable()
{
    QSqlQuery q(QSqlDatabase::database());
    q.exec(
        QStringLiteral("insert into sample_ref (label, version) select 'Ref ' || g, 1 from generate_series(1, 100) g"));
    q.exec(QStringLiteral(
               "insert into sample (code, name, quantity, price_currency, price_amount, ref_id, note, day, stamp, "
               "active, ratio, "
               "createdBy, createdTime, version) select 'C' || g, 'Item number ' || g, g % 50, 'Rp', g * 1000, 1 + g % "
               "100, "
               "'note', date '2016-03-05' + (g % 300), now(), true, 0.5, -9999, now(), 1 from generate_series(1, %1) g")
               .arg(LoadRows));
    // Refreshes planner statistics so the timed selects are planned for the filled tables.
    q.exec(QStringLiteral("analyze"));
}

void BM_FindAll_Mapper(benchmark::State &state)
{
    for (auto _ : state) {
        // findAll with no argument loads every row; a short count marks the run as failed rather
        // than timing partial work.
        const QList<HYXEntity *> all = samples->findAll(nullptr);
        if (all.size() != LoadRows)
            state.SkipWithError("wrong row count");
        // Freed inside the timing, as the raw rows are at the end of their
        // iteration.
        AppContext::instance()->clearMemory();
    }
}

void BM_FindAll_Raw(benchmark::State &state)
{
    // The raw side runs the mapper's own select, so both read the same columns and joins; it is
    // built outside the loop so building it is not timed.
    const QString sql = samples->selectStatement();
    for (auto _ : state) {
        QSqlQuery q(QSqlDatabase::database());
        // Forward-only lets the driver drop each row once next() moves on, since the result is
        // read in a single pass.
        q.setForwardOnly(true);
        q.exec(sql);
        QVector<RawRow> rows;
        while (q.next()) {
            RawRow r;
            r.id = q.value(0).toInt();
            r.createdBy = q.value(1).toInt();
            r.createdTime = q.value(2).toDateTime();
            r.updatedBy = q.value(3).toInt();
            r.updatedTime = q.value(4).toDateTime();
            r.version = q.value(5).toInt();
            r.code = q.value(6).toString();
            r.name = q.value(7).toString();
            r.quantity = q.value(8).toInt();
            r.currency = q.value(9).toString();
            // The amount is read as a double and truncated to an integer, e.g. 1500.0 becomes
            // 1500.
            r.priceRaw = qint64(q.value(10).toDouble());
            r.refId = q.value(11).toInt();
            r.note = q.value(12).toString();
            r.day = q.value(13).toDate();
            r.stamp = q.value(14).toDateTime();
            r.active = q.value(15).toBool();
            r.ratio = q.value(16).toDouble();
            // Columns 17 to 22 of the select are not read; column 23 supplies the ref's label.
            r.refLabel = q.value(23).toString();
            rows.append(r);
        }
        if (rows.size() != LoadRows)
            state.SkipWithError("wrong row count");
        // Keeps the compiler from discarding the filled vector; it is destroyed at the end of the
        // iteration, inside the timing.
        benchmark::DoNotOptimize(rows);
    }
}

void BM_Insert_Mapper(benchmark::State &state)
{
    // The batch is built once, outside the timing, and parented to owner, so the entities and
    // their Money objects are deleted when the function returns. Every iteration inserts the same
    // 10,000 entities.
    QObject owner;
    QVector<EntitySample *> batch;
    for (int i = 0; i < InsertRows; ++i) {
        auto s = new EntitySample(&owner);
        s->setCode(QStringLiteral("N%1").arg(i));
        s->setName(QStringLiteral("New item"));
        s->setQuantity(i % 7);
        s->setPrice(new Money(s, 1500.0 + i, QStringLiteral("Rp")));
        s->setNote(QStringLiteral("note"));
        s->setDay(QDate(2016, 3, 5));
        s->setStamp(QDateTime::currentDateTime());
        batch.append(s);
    }
    for (auto _ : state) {
        SqlTransaction t;
        t.begin();
        for (EntitySample *s : qAsConst(batch)) {
            // One insert call per entity, all inside the one transaction begun above.
            if (!samples->insert(s))
                state.SkipWithError("insert failed");
        }
        // The rollback is kept out of the time; it leaves the table at LoadRows rows for the next
        // iteration and the next benchmark.
        state.PauseTiming();
        t.rollback();
        state.ResumeTiming();
    }
}

void BM_Insert_Raw(benchmark::State &state)
{
    for (auto _ : state) {
        QSqlDatabase db = QSqlDatabase::database();
        db.transaction();
        QSqlQuery q(db);
        // Prepared once per iteration, inside the timing. createdTime comes from the server's
        // now(), and returning id makes each exec yield a row that next() checks.
        q.prepare(QStringLiteral(
            "insert into sample (code, name, quantity, price_currency, price_amount, ref_id, note, day, stamp, active, "
            "ratio, createdBy, createdTime, version) values (?,?,?,?,?,?,?,?,?,?,?,?,now(),?) returning id"));
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < InsertRows; ++i) {
            q.bindValue(0, QStringLiteral("N%1").arg(i));
            q.bindValue(1, QStringLiteral("New item"));
            q.bindValue(2, i % 7);
            q.bindValue(3, QStringLiteral("Rp"));
            q.bindValue(4, 1500.0 + i);
            // A null integer, so ref_id is stored as NULL.
            q.bindValue(5, QVariant(QVariant::Int));
            q.bindValue(6, QStringLiteral("note"));
            q.bindValue(7, QDate(2016, 3, 5));
            // The stamp is sent as text at whole seconds and taken once per iteration, so every
            // row of a run gets the same value.
            q.bindValue(8, now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            q.bindValue(9, true);
            q.bindValue(10, 0.0);
            q.bindValue(11, -9999);
            q.bindValue(12, 1);
            if (!q.exec() || !q.next())
                state.SkipWithError("insert failed");
        }
        state.PauseTiming();
        db.rollback();
        state.ResumeTiming();
    }
}

// Measures heap bytes held per loaded entity: the cache is emptied and freed memory trimmed first,
// then the growth of malloc's in-use byte count (uordblks) across one findAll is divided by the
// number of entities. For example, growth of 80,000,000 bytes over 100,000 entities reports 800.
void BM_Memory_PerEntity(benchmark::State &state)
{
    for (auto _ : state) {
        AppContext::instance()->clearMemory();
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        const QList<HYXEntity *> all = samples->findAll(nullptr);
        const size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_entity"] = double(after - before) / double(all.size());
        // Empties the cache again so this load's memory does not carry into later work.
        AppContext::instance()->clearMemory();
    }
}

// Five timed iterations for each timing benchmark; the memory benchmark needs only one, since its
// counter comes from a single load.
BENCHMARK(BM_FindAll_Mapper)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FindAll_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Insert_Mapper)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Insert_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Memory_PerEntity)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    QString error;
    // Creates an empty database for the run; without one nothing can be measured, so the program
    // exits with 1.
    if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    refs = new DataMapperSampleRef(&app);
    samples = new DataMapperSample(&app, refs);
    // Both tables are dropped and recreated, sample_ref first, before fillTable inserts into them.
    refs->createTable(HYXDataMapper::DropAndCreate);
    samples->createTable(HYXDataMapper::DropAndCreate);
    fillTable();

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Divides the mapper's time by the raw one; a missing or zero raw time gives 0 instead of a
    // division by zero.
    const auto ratio = [&](const char *a, const char *b) {
        const double raw = reporter.timeOf(b);
        return raw > 0 ? reporter.timeOf(a) / raw : 0.0;
    };
    std::printf("\nfindAll of %d rows, mapper/raw: %.2fx (goal <= 2.0x)\n", LoadRows,
                ratio("BM_FindAll_Mapper", "BM_FindAll_Raw"));
    std::printf("insert of %d rows, mapper/raw:  %.2fx (goal <= 1.5x)\n", InsertRows,
                ratio("BM_Insert_Mapper", "BM_Insert_Raw"));
    // Drops the database that createFresh made.
    TestDatabase::dropCurrent();
    return 0;
}
