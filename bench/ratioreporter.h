#ifndef RATIOREPORTER_H
#define RATIOREPORTER_H

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

// The console table, keeping each run's time by its full name so that a
// benchmark can print its ratios after the table. Where a benchmark ran in
// repetitions, its time is their median.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians[run.run_name.str()] = run.GetAdjustedRealTime();
                continue;
            }
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        for (const auto &median : medians)
            times[median.first] = median.second;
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

private:
    std::map<std::string, double> medians;
};

// The program's arguments with the benchmarks run in repetitions whose
// order is shuffled, so that the program's side and its floor take turns
// (neither always first, neither always on a warmer machine); arguments the
// caller gave win. The strings live as long as the returned list.
class InterleavedArguments
{
public:
    InterleavedArguments(int argc, char **argv, int repetitions)
    {
        bool interleaving = false;
        bool repeated = false;
        for (int i = 0; i < argc; ++i) {
            interleaving = interleaving || std::strstr(argv[i], "--benchmark_enable_random_interleaving") == argv[i];
            repeated = repeated || std::strstr(argv[i], "--benchmark_repetitions") == argv[i];
            m_argv.push_back(argv[i]);
        }
        if (!interleaving)
            m_added.push_back("--benchmark_enable_random_interleaving=true");
        if (!repeated)
            m_added.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
        for (std::string &added : m_added)
            m_argv.push_back(added.data());
        m_argc = int(m_argv.size());
        m_argv.push_back(nullptr);
    }

    int *argc() { return &m_argc; }
    char **argv() { return m_argv.data(); }

private:
    std::vector<std::string> m_added;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

#endif
