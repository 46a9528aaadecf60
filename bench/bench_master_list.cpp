// Filling the supplier window's list from 32,767 suppliers, and the worker window's
// list from 32,767 workers joined with their kinds of work (each with a date shown as
// the general date), each beside a bare read of its own statement through the SQLite C
// interface in the same run. The last line printed is "ratio R": the larger of the two
// ratios of the median fill time over the median bare read time.
#include "BenchSupport.h"
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "masters/FrmSupplier.h"
#include "masters/FrmWorkerDetails.h"
#include "masters/MasterWindow.h"
#include "platform/ReportList.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 32767;
constexpr int kKinds = 12;
constexpr int kRuns = 21;
// The windows' own list statements.
const char *const kSupplierStatement = "Select * from Supplier order by SupplierId";
const char *const kWorkerStatement =
    "Select WorkerId,Name,Address,Phone,Mobile,DateOfJoin,WorkerType from worker,Worker_Type "
    "where worker.WorkerTypeId=Worker_Type.WorkerTypeId order by worker.WorkerId";

// One list measured against its statement.
struct Measured {
    const char *statement;
    masters::MasterWindow *window = nullptr;
    platform::ReportList *list = nullptr;
    std::vector<double> fillTimes;
    std::vector<double> bareTimes;
};
Measured g_supplier{kSupplierStatement, nullptr, nullptr, {}, {}};
Measured g_worker{kWorkerStatement, nullptr, nullptr, {}, {}};

void seed(core::Db &db)
{
    db.transaction([&] {
        for (int id = 1; id <= kRows; ++id) {
            const QString n = QString::number(id);
            db.execute("INSERT INTO Supplier VALUES (?, ?, ?, ?, ?, ?)",
                       {id, QStringLiteral("Supplier Name %1 Traders").arg(QChar('A' + id % 26)),
                        QStringLiteral("%1, Market Road, Block %2\nBangalore ").arg(n).arg(id % 9),
                        QString::number(560000 + id % 100), "080" + n,
                        id % 3 == 0 ? QString() : "98450" + n});
        }
        for (int kind = 1; kind <= kKinds; ++kind)
            db.execute("INSERT INTO Worker_Type VALUES (?, ?, ?)",
                       {kind, QStringLiteral("Kind of work %1").arg(kind), 100 + kind * 25});
        for (int id = 1; id <= kRows; ++id) {
            const QString n = QString::number(id);
            // Dates through the years, at midnight or at a time of day.
            const QString date = QStringLiteral("%1-%2-%3 %4")
                                     .arg(1990 + id % 35)
                                     .arg(1 + id % 12, 2, 10, QChar('0'))
                                     .arg(1 + id % 28, 2, 10, QChar('0'))
                                     .arg(id % 4 ? QStringLiteral("00:00:00")
                                                 : QStringLiteral("09:30:15"));
            db.execute("INSERT INTO Worker VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {id, QStringLiteral("Worker Name %1").arg(QChar('A' + id % 26)),
                        QStringLiteral("%1, Lake Road\nMysore").arg(n), "0821" + n,
                        id % 5 == 0 ? QString() : "99000" + n, 1 + id % kKinds, date});
        }
    });
}

void bareReadOf(benchmark::State &state, Measured &measured)
{
    for (auto _ : state)
        bench::timeOnce(measured.bareTimes, [&] { bench::bareRead(measured.statement); });
}

// The statement, the model, the view laid out and painted, the first row selected.
void fillOf(benchmark::State &state, Measured &measured)
{
    for (auto _ : state) {
        bench::timeOnce(measured.fillTimes, [&] {
            measured.window->fillList();
            QApplication::processEvents();
        });
        if (measured.list->rowCount() != kRows || measured.list->selectedRow() != 0)
            state.SkipWithError("the list was not filled");
    }
}

void BM_BareSupplierRead(benchmark::State &state) { bareReadOf(state, g_supplier); }
void BM_FillSupplierList(benchmark::State &state) { fillOf(state, g_supplier); }
void BM_BareWorkerRead(benchmark::State &state) { bareReadOf(state, g_worker); }
void BM_FillWorkerList(benchmark::State &state) { fillOf(state, g_worker); }

void showWindow(Measured &measured, masters::MasterWindow *window, const char *list)
{
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    measured.window = window;
    measured.list = window->findChild<platform::ReportList *>(QLatin1String(list));
    // Warm-up: the rows in the page cache, the window's first fill done.
    bench::bareRead(measured.statement);
    window->fillList();
    QApplication::processEvents();
}

double ratioOf(const char *name, const Measured &measured)
{
    const double bare = bench::median(measured.bareTimes);
    const double fill = bench::median(measured.fillTimes);
    const double ratio = bare > 0 ? fill / bare : 0.0;
    std::printf("%s: median bare read %.3f ms, median list fill %.3f ms, ratio %.2f\n", name,
                bare, fill, ratio);
    return ratio;
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    bench::ProgramFolder folder(seed);

    showWindow(g_supplier, new masters::FrmSupplier, "LstSupplierDetails");
    showWindow(g_worker, new masters::FrmWorkerDetails, "LstWorkerDetails");

    bench::runInterleaved(argc, argv,
                          {{"BareSupplierRead/32767", BM_BareSupplierRead},
                           {"FillSupplierList/32767", BM_FillSupplierList},
                           {"BareWorkerRead/32767", BM_BareWorkerRead},
                           {"FillWorkerList/32767", BM_FillWorkerList}},
                          kRuns);

    const double supplier = ratioOf("suppliers", g_supplier);
    const double worker = ratioOf("workers", g_worker);
    std::printf("ratio %.2f\n", std::max(supplier, worker));
    // The windows are deleted as widgets (the base's destructor is for the windows).
    delete static_cast<QWidget *>(g_supplier.window);
    delete static_cast<QWidget *>(g_worker.window);
    return 0;
}
