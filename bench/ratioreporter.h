#ifndef RATIOREPORTER_H
#define RATIOREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table, keeping each run's time by its full name so that a
// benchmark can print its ratios after the table.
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

    // The time of the benchmark whose full name starts with the name and a
    // slash ("BM_X" finds "BM_X/iterations:200/real_time"); 0 when none ran.
    double timeOf(const std::string &name) const
    {
        for (const auto &entry : times) {
            if (entry.first.compare(0, name.size() + 1, name + "/") == 0)
                return entry.second;
        }
        return 0;
    }
};

#endif
