#pragma once

// Shared pieces of the benchmarks: the median of the timed runs and the bare read that
// every measured path is compared with.
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// The bare read of a statement on the shared connection.
inline void bareRead(const char *statementText)
{
    sqlite3 *db = core::rawHandle(core::Conn());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, statementText, -1, &statement, nullptr);
    stepEveryRow(statement);
}

// Windows are drawn offscreen unless the command line's environment says otherwise.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A program folder in a temporary folder: a new database filled by seed (given the
// connection that created it), then the shared connection opened on it until the end.
class ProgramFolder
{
public:
    template <typename Seed> explicit ProgramFolder(Seed &&seed)
    {
        core::initProgram(m_folder.path());
        {
            core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
            seed(db);
        }
        core::OpenConnection();
    }
    ~ProgramFolder() { core::CloseConnection(); }

private:
    QTemporaryDir m_folder;
};

// Runs work once and adds the milliseconds it took to times.
template <typename Work> void timeOnce(std::vector<double> &times, Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
}

using Run = void (*)(benchmark::State &);

// Runs each benchmark as `repetitions` single timed runs, the runs of all of them
// interleaved, so that a change of the machine's load meanwhile weighs on all alike;
// flags given on the command line still count.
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

// Prints both medians and, last, "ratio R": the measured median over the bare one.
inline void printRatio(const char *measuredName, const std::vector<double> &measured,
                       const std::vector<double> &bare)
{
    const double bareMedian = median(bare);
    const double measuredMedian = median(measured);
    std::printf("median bare read %.3f ms\n", bareMedian);
    std::printf("median %s %.3f ms\n", measuredName, measuredMedian);
    std::printf("ratio %.2f\n", bareMedian > 0 ? measuredMedian / bareMedian : 0.0);
}

} // namespace bench
