#pragma once

// Shared pieces of the benchmarks: the median of the timed runs and the bare read that
// every measured path is compared with.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The bare read: steps every row of a prepared statement and reads every column's
// text through the SQLite C interface, then finalises the statement.
inline void stepEveryRow(sqlite3_stmt *statement)
{
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
    sqlite3_finalize(statement);
}

using Run = void (*)(benchmark::State &);

// Runs each benchmark once per repetition, the runs of all of them interleaved, so that a
// change of the machine's load meanwhile weighs on all alike; flags given on the command
// line still count.
inline void runInterleaved(int argc, char **argv,
                           const std::vector<std::pair<const char *, Run>> &runs, int repetitions)
{
    std::vector<char *> args{argv[0],
                             const_cast<char *>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    for (const auto &[name, run] : runs)
        benchmark::RegisterBenchmark(name, run)
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench
