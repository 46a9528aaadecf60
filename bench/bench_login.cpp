// The login lookup's time with a name that no login has and with a wrong password of a
// login that exists. The last line printed is "difference D ms": the median time of the
// unknown name minus the median time of the wrong password, near 0 when the two cannot be
// told apart.
#include "BenchSupport.h"
#include "core/storage/Database.h"
#include "core/storage/Password.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::vector<double>> g_times;
core::Db *g_db = nullptr;

void BM_Login(benchmark::State &state, const char *label, const char *name)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(core::loginMatches(*g_db, name, "wrong password"));
        g_times[label].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Login, unknown_name, "unknown name", "Nobody")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Login, wrong_password, "wrong password", "Ulvessa")
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    core::Db db(dir.filePath("db1.mdb"), core::Db::OpenMode::CreateIfMissing);
    db.insertRow("loginmaster", {{"name", "Ulvessa"}, {"password", core::hashPassword("secret")}});
    g_db = &db;
    core::loginMatches(db, "Ulvessa", "warm-up"); // the first hash pays for its memory
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double unknown = bench::median(g_times["unknown name"]);
    const double wrong = bench::median(g_times["wrong password"]);
    std::printf("unknown name %.2f ms, wrong password %.2f ms\ndifference %.2f ms\n", unknown,
                wrong, unknown - wrong);
    return 0;
}
