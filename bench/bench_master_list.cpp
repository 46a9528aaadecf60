// Filling the supplier window's list from 32,767 suppliers, beside a bare read of the
// same rows through the SQLite C interface in the same run. The last line printed is
// "ratio R": the median fill time over the median bare read time.
#include "BenchSupport.h"
#include "core/Database.h"
#include "core/Module1.h"
#include "core/Program.h"
#include "masters/FrmSupplier.h"
#include "platform/ReportList.h"

#include <QApplication>
#include <QTemporaryDir>

#include <SQLiteCpp/Statement.h>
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
        SQLite::Statement insert(db.handle(), "INSERT INTO Supplier VALUES (?, ?, ?, ?, ?, ?)");
        for (int id = 1; id <= kRows; ++id) {
            const std::string n = std::to_string(id);
            insert.bind(1, id);
            insert.bind(2, "Supplier Name " + std::string(1, char('A' + id % 26)) + " Traders");
            insert.bind(3, n + ", Market Road, Block " + std::to_string(id % 9) + "\nBangalore ");
            insert.bind(4, std::to_string(560000 + id % 100));
            insert.bind(5, "080" + n);
            insert.bind(6, id % 3 == 0 ? std::string() : "98450" + n);
            insert.exec();
            insert.reset();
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
    sqlite3 *db = core::Conn().handle().getHandle();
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
    bareRead(core::Conn().handle().getHandle());
    window->fillList();
    QApplication::processEvents();

    bench::runInterleaved(argc, argv, {{"BareSqliteRead/32767", BM_BareSqliteRead},
                                            {"FillSupplierList/32767", BM_FillSupplierList}}, kRuns);

    const double bare = bench::median(g_bareTimes);
    const double fill = bench::median(g_fillTimes);
    std::printf("median bare read %.3f ms\n", bare);
    std::printf("median list fill %.3f ms\n", fill);
    std::printf("ratio %.2f\n", bare > 0 ? fill / bare : 0.0);
    delete window;
    core::CloseConnection();
    return 0;
}
