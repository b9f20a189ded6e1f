#ifndef BENCHFAILURES_H
#define BENCHFAILURES_H

#include "runfailures.h"
#include "sqlrows.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

inline void fail(benchmark::State &state, const QString &text)
{
    failures << text;
    state.SkipWithError(qPrintable(text));
}

// Drops the benchmark's database and prints what made the run fail; the
// run's exit code.
inline int endRun()
{
    TestDatabase::dropCurrent();
    if (failures.isEmpty())
        return 0;
    std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
    return 1;
}

// A list screen's refresh, timed on a screen opened afresh (it reads its
// rows once as it opens).
template<class Screen> void timeScreenRefresh(benchmark::State &state)
{
    Screen screen;
    for (auto _ : state) {
        screen.refresh();
        // The view's previous proxy goes when the event loop runs on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The same rows as one prepared statement with its one bound value; the run
// fails when the statement reads other than the expected number of rows.
inline void timeStatement(benchmark::State &state, const char *sql, const QVariant &bound, int expectedRows)
{
    QSqlQuery query;
    query.prepare(QLatin1String(sql));
    std::vector<QVariantList> load;
    for (auto _ : state) {
        load = readRows(query, bound);
        if (int(load.size()) != expectedRows) {
            fail(state, QStringLiteral("the statement read %1 rows").arg(load.size()));
            return;
        }
    }
}

#endif
