// The salary report (a worker's salary rows for a month name). First its preview over
// 18,000 rows, timed from the report command until the preview's first page is painted,
// beside the bare side of the command's statement (the same texts made through the
// SQLite C interface, no Qt) in the same run: the line "first page ratio R1" gives the
// median preview time over the median bare time. Then the pagination over 10,000 and
// over 20,000 rows (the pages laid out and every page's items made), beside the command
// that reads those rows. The last line printed is "ratio R": the median pagination time
// for 20,000 rows over the median for 10,000 rows, which stays near 2 while pagination
// is linear in the number of rows.
#include "app/wiring/Wiring.h"
#include "BenchSupport.h"
#include "platform/PanelCache.h"
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "reports/engine/DataEnvironment1.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/Print.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportRenderer.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr int kPreviewRuns = 21;
constexpr int kPaginationRuns = 31;
// Worker 1 has 20,000 salary rows for March, worker 2 has 10,000, worker 3 has 18,000.
const std::map<int, int> kRowsOfWorker = {{1, 20000}, {2, 10000}, {3, 18000}};
constexpr int kPreviewWorker = 3;
// The salary report command's own statement.
const char *const kStatement =
    "SELECT * FROM WorkerSalary WHERE WorkerId = ? AND PayMonth = ? ORDER BY SalaryId";

std::map<std::string, std::vector<double>> g_times;
std::map<int, reports::ReportData> g_data; // by number of rows

void seed(core::Db &db)
{
    db.transaction([&] {
        core::PreparedInsert insert = db.prepareInsert(
            "WorkerSalary",
            {"SalaryId", "WorkerId", "PayMonth", "PayYear", "WorkingDays", "TotalPay"});
        int id = 0;
        for (const auto &[worker, rows] : kRowsOfWorker)
            for (int i = 0; i < rows; ++i)
                insert.run({++id, worker, "March", QString::number(1000 + i), 20 + i % 11,
                            2000.5 + i});
    });
}

template <typename Work> void timed(benchmark::State &state, const std::string &name, Work work)
{
    work(); // warm-up
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        g_times[name].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
}

// The bare side of the command for a worker: every row of its statement as texts.
void bareRead(sqlite3 *db, int worker)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, kStatement, -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, worker);
    sqlite3_bind_text(statement, 2, "March", -1, SQLITE_STATIC);
    const bench::BareTexts texts = bench::bareTexts(statement);
    benchmark::DoNotOptimize(texts.text.data());
}

void BM_BareSqliteRead(benchmark::State &state)
{
    core::Db db(core::databasePath(), core::Db::OpenMode::ExistingOnly);
    timed(state, "bare", [&] { bareRead(core::rawHandle(db), 1); });
}

void BM_BarePreviewRead(benchmark::State &state)
{
    core::Db db(core::databasePath(), core::Db::OpenMode::ExistingOnly);
    for (auto _ : state)
        bench::timeOnce(g_times["bare preview"],
                        [&] { bareRead(core::rawHandle(db), kPreviewWorker); });
}

// The print as the salary report window runs it: the command on its own connection,
// the pages laid out, the preview shown; until its first page is painted.
void BM_PreviewFirstPage(benchmark::State &state)
{
    const reports::ReportLayout layout = reports::DataReport4();
    const QStringList values{QString::number(kPreviewWorker), QStringLiteral("March")};
    for (auto _ : state) {
        reports::ReportPreview *preview = nullptr;
        bool painted = false;
        bench::timeOnce(g_times["preview"], [&] {
            preview = reports::printReport(layout, values);
            if (preview)
                painted = bench::PaintWait(preview->findChild<QLabel *>(QStringLiteral("pageView")))
                              .processEventsUntilPainted();
        });
        if (!preview || !painted || preview->currentPage() != 0 || preview->pageCount() < 2)
            state.SkipWithError("the preview's first page was not painted");
        delete preview;
        QApplication::processEvents();
    }
}

// The command as a print runs it: its own connection opened, the rows read as text.
void BM_Command13(benchmark::State &state)
{
    timed(state, "command", [&] {
        reports::DataEnvironment1 environment;
        const reports::ReportData data =
            environment.Command13(QStringLiteral("1"), QStringLiteral("March"));
        if (data.rows.size() != 20000)
            state.SkipWithError("the command did not give every row");
    });
}

// Both sizes in every run, in turns, so that a change in the machine's load weighs on
// both alike.
void BM_PaginateSalaryRows(benchmark::State &state)
{
    const reports::ReportLayout layout = reports::DataReport4();
    const auto paginate = [&](int rows) {
        const auto start = std::chrono::steady_clock::now();
        // The pages laid out, and every page's items made as printing makes them.
        const reports::ReportDocument document = reports::paginate(layout, g_data.at(rows));
        qsizetype items = 0;
        for (int page = 0; page < document.pageCount(); ++page)
            items += document.page(page).items.size();
        benchmark::DoNotOptimize(items);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    paginate(10000); // warm-up
    paginate(20000);
    bool smallFirst = true;
    for (auto _ : state) {
        for (int rows :
             smallFirst ? std::vector<int>{10000, 20000} : std::vector<int>{20000, 10000})
            g_times["paginate/" + std::to_string(rows)].push_back(paginate(rows));
        smallFirst = !smallFirst;
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    platform::installPanelCache(); // the program's style, as main() sets it
    app::installFontSubstitutions();
    QTemporaryDir folder;
    core::initProgram(folder.path());
    {
        core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
        seed(db);
    }
    {
        reports::DataEnvironment1 environment;
        for (const auto &[worker, rows] : kRowsOfWorker)
            g_data[rows] = environment.Command13(QString::number(worker), QStringLiteral("March"));
    }

    // The preview first, its two sides interleaved, each after a warm-up.
    {
        core::Db db(core::databasePath(), core::Db::OpenMode::ExistingOnly);
        bareRead(core::rawHandle(db), kPreviewWorker);
    }
    delete reports::printReport(reports::DataReport4(),
                                {QString::number(kPreviewWorker), QStringLiteral("March")});
    QApplication::processEvents();
    bench::runInterleaved(argc, argv,
                          {{"BarePreviewRead/18000", BM_BarePreviewRead},
                           {"PreviewFirstPage/18000", BM_PreviewFirstPage}},
                          kPreviewRuns);

    benchmark::RegisterBenchmark("BareSqliteRead/20000", BM_BareSqliteRead)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Command13/20000", BM_Command13)
        ->Iterations(kRuns)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("PaginateSalaryRows/10000+20000", BM_PaginateSalaryRows)
        ->Iterations(kPaginationRuns)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double barePreview = bench::median(g_times["bare preview"]);
    const double preview = bench::median(g_times["preview"]);
    std::printf("median bare read of 18000 rows %.3f ms\n", barePreview);
    std::printf("median preview until its first page is painted, 18000 rows %.3f ms\n", preview);
    std::printf("first page ratio %.2f\n", barePreview > 0 ? preview / barePreview : 0.0);
    const double bare = bench::median(g_times["bare"]);
    const double command = bench::median(g_times["command"]);
    const double pages10 = bench::median(g_times["paginate/10000"]);
    const double pages20 = bench::median(g_times["paginate/20000"]);
    std::printf("median bare read of 20000 rows %.3f ms\n", bare);
    std::printf("median Command13 of 20000 rows %.3f ms (%.2f times the bare read)\n", command,
                bare > 0 ? command / bare : 0.0);
    std::printf("median pagination of 10000 rows %.3f ms\n", pages10);
    std::printf("median pagination of 20000 rows %.3f ms\n", pages20);
    std::printf("ratio %.2f\n", pages10 > 0 ? pages20 / pages10 : 0.0);
    return 0;
}
