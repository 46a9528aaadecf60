// Filling the supplier window's list from 32,767 suppliers, beside a bare read of the
// same rows through the SQLite C interface in the same run. The last line printed is
// "ratio R": the median fill time over the median bare read time.
#include "BenchSupport.h"
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "masters/FrmSupplier.h"
#include "platform/ReportList.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 32767;
constexpr int kRuns = 21;
// The supplier window's own list statement.
const char *const kStatement = "Select * from Supplier order by SupplierId";

std::vector<double> g_fillTimes;
std::vector<double> g_bareTimes;
masters::FrmSupplier *g_window = nullptr;

void seed(core::Db &db)
{
    db.transaction([&] {
        core::PreparedInsert insert = db.prepareInsert(
            "Supplier", {"SupplierId", "Name", "Address", "PinCode", "Phone", "Mobile"});
        for (int id = 1; id <= kRows; ++id) {
            const QString n = QString::number(id);
            insert.run({id, "Supplier Name " + QString(QChar('A' + id % 26)) + " Traders",
                        n + ", Market Road, Block " + QString::number(id % 9) + "\nBangalore ",
                        QString::number(560000 + id % 100), "080" + n,
                        id % 3 == 0 ? QString("") : "98450" + n});
        }
    });
}

// Steps every row and reads every column's text.
void bareRead(sqlite3 *db)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, kStatement, -1, &statement, nullptr);
    bench::stepEveryRow(statement);
}

void BM_BareSqliteRead(benchmark::State &state)
{
    sqlite3 *db = core::rawHandle(core::Conn());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bareRead(db);
        g_bareTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

// The statement, the model, the view laid out and painted, the first row selected.
void BM_FillSupplierList(benchmark::State &state)
{
    auto *list = g_window->findChild<platform::ReportList *>(QStringLiteral("LstSupplierDetails"));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        g_window->fillList();
        QApplication::processEvents();
        g_fillTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (list->rowCount() != kRows || list->selectedRow() != 0)
            state.SkipWithError("the list was not filled");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    core::initProgram(folder.path());
    {
        core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
        seed(db);
    }
    core::OpenConnection();

    auto *window = new masters::FrmSupplier;
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    g_window = window;

    // Warm-up: the rows in the page cache, the window's first fill done.
    bareRead(core::rawHandle(core::Conn()));
    window->fillList();
    QApplication::processEvents();

    // The runs of the two benchmarks are interleaved, so that a change of the machine's
    // load meanwhile weighs on both alike; flags given on the command line still count.
    std::vector<char *> args{argv[0],
                             const_cast<char *>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    using Run = void (*)(benchmark::State &);
    const std::pair<const char *, Run> runs[] = {{"BareSqliteRead/32767", BM_BareSqliteRead},
                                                 {"FillSupplierList/32767", BM_FillSupplierList}};
    for (const auto &[name, run] : runs)
        benchmark::RegisterBenchmark(name, run)
            ->Iterations(1)
            ->Repetitions(kRuns)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bare = bench::median(g_bareTimes);
    const double fill = bench::median(g_fillTimes);
    std::printf("median bare read %.3f ms\n", bare);
    std::printf("median list fill %.3f ms\n", fill);
    std::printf("ratio %.2f\n", bare > 0 ? fill / bare : 0.0);
    delete window;
    core::CloseConnection();
    return 0;
}
