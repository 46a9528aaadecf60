// The search window's "Customer Order" tab searched with empty filters over 32,767 orders of
// 1,000 customers, beside a bare read of the window's own statement through the SQLite C
// interface in the same run. The last line printed is "ratio R": the median search time
// (the click until the list is filled, its first row selected and painted) over the median
// bare read time.
#include "BenchSupport.h"
#include "core/storage/Database.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "platform/ReportList.h"
#include "reports/windows/FrmSearch.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kOrders = 32767;
constexpr int kCustomers = 1000;
constexpr int kRuns = 21;
// The statement the window runs for the tab with its filters empty.
const char *const kStatement =
    "SELECT CustOrder.OrderNo, Customer.Name, CustOrder.OrderDate, CustOrder.DeliveryAddress,"
    " CustOrder.CostPerPlate"
    " FROM CustOrder INNER JOIN Customer ON CustOrder.CustomerId = Customer.CustomerId"
    " ORDER BY CustOrder.OrderNo";

std::vector<double> g_searchTimes;
std::vector<double> g_bareTimes;
reports::FrmSearch *g_window = nullptr;

void seed(core::Db &db)
{
    db.transaction([&] {
        core::PreparedInsert customer = db.prepareInsert("Customer", {"CustomerId", "Name"});
        for (int id = 1; id <= kCustomers; ++id)
            customer.run({id, QStringLiteral("Customer %1 Caterers").arg(id)});
        core::PreparedInsert order = db.prepareInsert(
            "CustOrder", {"OrderNo", "CustomerId", "DeliveryAddress", "CostPerPlate", "MinPeople",
                          "MaxPeople", "OrderDate", "DeliveryDate"});
        for (int no = 1; no <= kOrders; ++no) {
            char date[20];
            std::snprintf(date, sizeof date, "2025-%02d-%02d %02d:%02d:00", 1 + no % 12,
                          1 + no % 28, no % 24, no % 60);
            order.run({no, 1 + no % kCustomers,
                       QStringLiteral("%1, Temple Street\nMysore ").arg(no),
                       100.0 + no % 250 + (no % 2 ? 0.5 : 0.0), 50, 80, QString::fromLatin1(date),
                       QString::fromLatin1(date)});
        }
    });
}

void BM_BareSqliteRead(benchmark::State &state)
{
    for (auto _ : state)
        bench::timeOnce(g_bareTimes, [] { bench::bareRead(kStatement); });
}

void BM_SearchCustomerOrders(benchmark::State &state)
{
    auto *button = g_window->findChild<QPushButton *>(QStringLiteral("CmdCOSearch"));
    auto *list = g_window->findChild<platform::ReportList *>(QStringLiteral("LstCustSearch"));
    for (auto _ : state) {
        bench::timeOnce(g_searchTimes, [button] {
            button->click();
            QApplication::processEvents();
        });
        if (list->rowCount() != kOrders || list->selectedRow() != 0)
            state.SkipWithError("the list was not filled");
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    bench::ProgramFolder folder(seed);

    auto *window = new reports::FrmSearch;
    window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    window->show();
    QApplication::processEvents();
    g_window = window;

    // Warm-up: the rows in the page cache, the tab's first search done.
    bench::bareRead(kStatement);
    window->CmdCOSearch_Click();
    QApplication::processEvents();

    bench::runInterleaved(argc, argv,
                          {{"BareSqliteRead/32767", BM_BareSqliteRead},
                           {"SearchCustomerOrders/32767", BM_SearchCustomerOrders}},
                          kRuns);
    bench::printRatio("search", g_searchTimes, g_bareTimes);
    delete window;
    return 0;
}
