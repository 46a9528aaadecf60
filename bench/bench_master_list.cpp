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

#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

void BM_BareSqliteRead(benchmark::State &state)
{
    for (auto _ : state)
        bench::timeOnce(g_bareTimes, [] { bench::bareRead(kStatement); });
}

// The statement, the model, the view laid out and painted, the first row selected.
void BM_FillSupplierList(benchmark::State &state)
{
    auto *list = g_window->findChild<platform::ReportList *>(QStringLiteral("LstSupplierDetails"));
    for (auto _ : state) {
        bench::timeOnce(g_fillTimes, [] {
            g_window->fillList();
            QApplication::processEvents();
        });
        if (list->rowCount() != kRows || list->selectedRow() != 0)
            state.SkipWithError("the list was not filled");
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    bench::ProgramFolder folder(seed);

    auto *window = new masters::FrmSupplier;
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    g_window = window;

    // Warm-up: the rows in the page cache, the window's first fill done.
    bench::bareRead(kStatement);
    window->fillList();
    QApplication::processEvents();

    bench::runInterleaved(argc, argv,
                          {{"BareSqliteRead/32767", BM_BareSqliteRead},
                           {"FillSupplierList/32767", BM_FillSupplierList}},
                          kRuns);
    bench::printRatio("list fill", g_fillTimes, g_bareTimes);
    delete window;
    return 0;
}
