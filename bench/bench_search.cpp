// The search window's "Customer Order" tab searched with empty filters over 10,000 and
// then over 32,767 orders of 1,000 customers, beside the bare side of the window's own
// statement (the same texts made through the SQLite C interface, no Qt) in the same run.
// A search is timed from the click until the list is filled, its first row selected and
// the window painted. For each number of orders it prints a line with both medians and
// their ratio; the last line printed is "ratio R", the larger of the two ratios.
#include "BenchSupport.h"
#include "platform/PanelCache.h"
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

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFewerOrders = 10000;
constexpr int kOrders = 32767;
constexpr int kCustomers = 1000;
constexpr int kRuns = 21;
// The statement the window runs for the tab with its filters empty; its order date
// (column 2) is shown as the general date.
const char *const kStatement =
    "SELECT CustOrder.OrderNo, Customer.Name, CustOrder.OrderDate, CustOrder.DeliveryAddress,"
    " CustOrder.CostPerPlate"
    " FROM CustOrder INNER JOIN Customer ON CustOrder.CustomerId = Customer.CustomerId"
    " ORDER BY CustOrder.OrderNo";
const std::vector<int> kDateColumns = {2};

std::vector<double> g_searchTimes;
std::vector<double> g_bareTimes;
int g_rows = 0; // the orders stored now
reports::FrmSearch *g_window = nullptr;

// Orders from..to (with their customers first).
void addOrders(core::Db &db, int from, int to)
{
    db.transaction([&] {
        if (from == 1) {
            core::PreparedInsert customer = db.prepareInsert("Customer", {"CustomerId", "Name"});
            for (int id = 1; id <= kCustomers; ++id)
                customer.run({id, QStringLiteral("Customer %1 Caterers").arg(id)});
        }
        core::PreparedInsert order = db.prepareInsert(
            "CustOrder", {"OrderNo", "CustomerId", "DeliveryAddress", "CostPerPlate", "MinPeople",
                          "MaxPeople", "OrderDate", "DeliveryDate"});
        for (int no = from; no <= to; ++no) {
            char date[32];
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
        bench::timeOnce(g_bareTimes, [] {
            const bench::BareTexts texts = bench::bareRead(kStatement, kDateColumns);
            benchmark::DoNotOptimize(texts.text.data());
        });
}

void BM_SearchCustomerOrders(benchmark::State &state)
{
    auto *button = g_window->findChild<QPushButton *>(QStringLiteral("CmdCOSearch"));
    auto *list = g_window->findChild<platform::ReportList *>(QStringLiteral("LstCustSearch"));
    bench::PaintWait paint(list->viewport());
    for (auto _ : state) {
        bool painted = false;
        bench::timeOnce(g_searchTimes, [&] {
            button->click();
            painted = paint.processEventsUntilPainted();
        });
        if (list->rowCount() != g_rows || list->selectedRow() != 0 || !painted)
            state.SkipWithError("the list was not filled and painted");
    }
}

// Both sides at the number of orders stored now, after a warm-up (the rows in the page
// cache, a search done); the ratio of the medians.
double measure(int argc, char **argv)
{
    g_searchTimes.clear();
    g_bareTimes.clear();
    bench::bareRead(kStatement, kDateColumns);
    g_window->CmdCOSearch_Click();
    QApplication::processEvents();
    const std::string rows = std::to_string(g_rows);
    const std::string bareName = "BareSqliteRead/" + rows;
    const std::string searchName = "SearchCustomerOrders/" + rows;
    bench::runInterleaved(argc, argv,
                          {{bareName.c_str(), BM_BareSqliteRead},
                           {searchName.c_str(), BM_SearchCustomerOrders}},
                          kRuns);
    return bench::printRatioLine(rows + " orders", "bare read", g_bareTimes, "search",
                                 g_searchTimes);
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    platform::installPanelCache(); // the program's style, as main() sets it
    bench::ProgramFolder folder([](core::Db &db) { addOrders(db, 1, kFewerOrders); });
    g_rows = kFewerOrders;

    auto *window = new reports::FrmSearch;
    window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    window->show();
    QApplication::processEvents();
    g_window = window;

    const double fewer = measure(argc, argv);
    addOrders(core::Conn(), kFewerOrders + 1, kOrders);
    g_rows = kOrders;
    const double more = measure(argc, argv);
    std::printf("ratio %.2f\n", std::max(fewer, more));
    delete window;
    return 0;
}
