// Filling the supplier window's list from 32,767 suppliers, and the worker window's
// list from 32,767 workers joined with their kinds of work (each with a date shown as
// the general date), each until the window is painted, beside the bare side of its own
// statement (the same texts made through the SQLite C interface, no Qt) in the same run.
// The customer window's list of 1,000 customers is filled the same way for the record
// (the fixed cost of a fill). The last line printed is "ratio R": the larger of the two
// ratios of the median fill time over the median bare time at 32,767 rows.
#include "BenchSupport.h"
#include "platform/PanelCache.h"
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "masters/FrmCustomer.h"
#include "masters/FrmSupplier.h"
#include "masters/FrmWorkerDetails.h"
#include "masters/MasterWindow.h"
#include "platform/ReportList.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 32767;
constexpr int kCustomers = 1000;
constexpr int kKinds = 12;
constexpr int kRuns = 21;
// The windows' own list statements.
const char *const kSupplierStatement = "Select * from Supplier order by SupplierId";
const char *const kWorkerStatement =
    "Select WorkerId,Name,Address,Phone,Mobile,DateOfJoin,WorkerType from worker,Worker_Type "
    "where worker.WorkerTypeId=Worker_Type.WorkerTypeId order by worker.WorkerId";
const char *const kCustomerStatement = "Select * from Customer order by CustomerId";

// One list measured against its statement.
struct Measured {
    const char *statement;
    std::vector<int> dateColumns; // in the statement's result
    int rows;
    masters::MasterWindow *window = nullptr;
    platform::ReportList *list = nullptr;
    std::vector<double> fillTimes;
    std::vector<double> bareTimes;
};
Measured g_supplier{kSupplierStatement, {}, kRows, nullptr, nullptr, {}, {}};
Measured g_worker{kWorkerStatement, {5}, kRows, nullptr, nullptr, {}, {}};
Measured g_customer{kCustomerStatement, {}, kCustomers, nullptr, nullptr, {}, {}};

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
        for (int id = 1; id <= kCustomers; ++id)
            db.execute("INSERT INTO Customer VALUES (?, ?, ?, ?, ?, ?)",
                       {id * 3, QStringLiteral("Customer %1 Caterers").arg(id),
                        QStringLiteral("%1, Temple Street\nMysore").arg(id),
                        QString::number(570000 + id % 50), "0821" + QString::number(id),
                        QString()});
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
        bench::timeOnce(measured.bareTimes, [&] {
            const bench::BareTexts texts =
                bench::bareRead(measured.statement, measured.dateColumns);
            benchmark::DoNotOptimize(texts.text.data());
        });
}

// The statement, the model, the view laid out and painted, the first row selected.
void fillOf(benchmark::State &state, Measured &measured)
{
    bench::PaintWait paint(measured.list->viewport());
    for (auto _ : state) {
        bool painted = false;
        bench::timeOnce(measured.fillTimes, [&] {
            measured.window->fillList();
            painted = paint.processEventsUntilPainted();
        });
        if (measured.list->rowCount() != measured.rows || measured.list->selectedRow() != 0 ||
            !painted)
            state.SkipWithError("the list was not filled and painted");
    }
}

void BM_BareSupplierRead(benchmark::State &state) { bareReadOf(state, g_supplier); }
void BM_FillSupplierList(benchmark::State &state) { fillOf(state, g_supplier); }
void BM_BareWorkerRead(benchmark::State &state) { bareReadOf(state, g_worker); }
void BM_FillWorkerList(benchmark::State &state) { fillOf(state, g_worker); }
void BM_BareCustomerRead(benchmark::State &state) { bareReadOf(state, g_customer); }
void BM_FillCustomerList(benchmark::State &state) { fillOf(state, g_customer); }

void showWindow(Measured &measured, masters::MasterWindow *window, const char *list)
{
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    measured.window = window;
    measured.list = window->findChild<platform::ReportList *>(QLatin1String(list));
    // Warm-up: the rows in the page cache, the window's first fill done.
    bench::bareRead(measured.statement, measured.dateColumns);
    window->fillList();
    QApplication::processEvents();
}

double ratioOf(const char *name, const Measured &measured)
{
    return bench::printRatioLine(std::string(name) + " (" + std::to_string(measured.rows) +
                                     " rows)",
                                 "bare read", measured.bareTimes, "list fill", measured.fillTimes);
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    platform::installPanelCache(); // the program's style, as main() sets it
    bench::ProgramFolder folder(seed);

    showWindow(g_supplier, new masters::FrmSupplier, "LstSupplierDetails");
    showWindow(g_worker, new masters::FrmWorkerDetails, "LstWorkerDetails");
    showWindow(g_customer, new masters::FrmCustomer, "LstCustomerDetails");

    bench::runInterleaved(argc, argv,
                          {{"BareSupplierRead/32767", BM_BareSupplierRead},
                           {"FillSupplierList/32767", BM_FillSupplierList},
                           {"BareWorkerRead/32767", BM_BareWorkerRead},
                           {"FillWorkerList/32767", BM_FillWorkerList},
                           {"BareCustomerRead/1000", BM_BareCustomerRead},
                           {"FillCustomerList/1000", BM_FillCustomerList}},
                          kRuns);

    ratioOf("customers, for the record", g_customer);
    const double supplier = ratioOf("suppliers", g_supplier);
    const double worker = ratioOf("workers", g_worker);
    std::printf("ratio %.2f\n", std::max(supplier, worker));
    // The windows are deleted as widgets (the base's destructor is for the windows).
    delete static_cast<QWidget *>(g_supplier.window);
    delete static_cast<QWidget *>(g_worker.window);
    delete static_cast<QWidget *>(g_customer.window);
    return 0;
}
