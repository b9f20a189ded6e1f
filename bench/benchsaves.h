#ifndef BENCHSAVES_H
#define BENCHSAVES_H

#include "benchfailures.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

// One document saved a round, by the program or by hand; what it stored is
// deleted outside the timing.
template<class Save, class Clean> void timeSaves(benchmark::State &state, Save save, Clean clean)
{
    QString number, error;
    for (auto _ : state) {
        if (!save(&number, &error)) {
            fail(state, error);
            break;
        }
        state.PauseTiming();
        clean();
        state.ResumeTiming();
    }
}

// Whether both sides stored the same rows (one text per table, without
// what differs between any two documents); prints the tables that differ.
inline bool sameStoredRows(const QStringList &program, const QStringList &raw)
{
    bool same = program.size() == raw.size();
    for (int i = 0; i < qMin(program.size(), raw.size()); ++i) {
        if (program.at(i).isEmpty() || program.at(i) != raw.at(i)) {
            std::fprintf(stderr, "rows differ:\n program %s\n raw     %s\n", qPrintable(program.at(i)),
                         qPrintable(raw.at(i)));
            same = false;
        }
    }
    return same;
}

#endif
