// Saving a new customer order through the order window's Save, timed from the click
// until the window's events are processed and the emptied window is painted, beside a
// bare insert of the same rows (the header and its lines) by prepared statements in one
// SQLite transaction on the same file with the same pragmas, in the same run. Orders of
// 10 and of 1,000 lines print their ratio first; the last line printed is "ratio R" at
// 100 lines: the median save time over the median bare insert time.
#include "BenchSupport.h"
#include "platform/PanelCache.h"
#include "core/storage/Database.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "customer/FrmCustOrder.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kMostLines = 1000;
constexpr int kRuns = 21;
int g_lines = 0; // the lines of the order measured now

std::vector<double> g_saveTimes;
std::vector<double> g_bareTimes;
customer::FrmCustOrder *g_window = nullptr;
sqlite3 *g_bare = nullptr;

// A message box would wait for a user: it is printed and answered at once, and the run fails.
struct NoBoxes : platform::MsgResponder {
    platform::MsgAnswer answer(const platform::MsgRecord &box) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(box.text));
        shown = true;
        return platform::MsgAnswer::No;
    }
    bool shown = false;
} g_noBoxes;

void seed(core::Db &db)
{
    db.transaction([&] {
        db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (1, 'Asha')");
        db.execute("INSERT INTO MenuCategory VALUES (1, 'Starters')");
        for (int item = 1; item <= kMostLines; ++item)
            db.execute("INSERT INTO Menu VALUES (?, ?, ?, 1)",
                       {item, QStringLiteral("Item %1").arg(item), 10 + item});
    });
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The next order number, as the window takes it (outside the timed part).
int nextNumber()
{
    sqlite3_stmt *max = nullptr;
    sqlite3_prepare_v2(g_bare, "SELECT coalesce(max(OrderNo), 0) + 1 FROM CustOrder", -1, &max,
                       nullptr);
    sqlite3_step(max);
    const int number = sqlite3_column_int(max, 0);
    sqlite3_finalize(max);
    return number;
}

// The header and the lines by two statements prepared once, in one transaction.
void bareInsert(int number)
{
    sqlite3_exec(g_bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *header = nullptr;
    sqlite3_prepare_v2(g_bare,
                       "INSERT INTO CustOrder (OrderNo, CustomerId, DeliveryAddress, CostPerPlate, "
                       "MinPeople, MaxPeople, OrderDate, DeliveryDate) VALUES (?,?,?,?,?,?,?,?)",
                       -1, &header, nullptr);
    sqlite3_bind_int64(header, 1, number);
    sqlite3_bind_int64(header, 2, 1);
    sqlite3_bind_text(header, 3, "5 Hill Road", -1, SQLITE_STATIC);
    sqlite3_bind_int64(header, 4, 6050);
    sqlite3_bind_int64(header, 5, 50);
    sqlite3_bind_int64(header, 6, 80);
    sqlite3_bind_text(header, 7, "2024-03-01 10:15:30", -1, SQLITE_STATIC);
    sqlite3_bind_text(header, 8, "2024-03-09 18:45:10", -1, SQLITE_STATIC);
    sqlite3_step(header);
    sqlite3_finalize(header);
    sqlite3_stmt *line = nullptr;
    sqlite3_prepare_v2(g_bare, "INSERT INTO CustOrderChild (OrderNo, MenuItemNo) VALUES (?,?)",
                       -1, &line, nullptr);
    for (int item = 1; item <= g_lines; ++item) {
        sqlite3_bind_int64(line, 1, number);
        sqlite3_bind_int64(line, 2, item);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    sqlite3_exec(g_bare, "COMMIT", nullptr, nullptr, nullptr);
}

// The window in "ADD" with a full order, as the user leaves it before Save.
void fillOrder()
{
    g_window->findChild<QAbstractButton *>(QStringLiteral("cmdAdd"))->click();
    g_window->findChild<QComboBox *>(QStringLiteral("CboCustName"))->setCurrentIndex(0);
    platform::setBoxText(g_window->findChild<QWidget *>(QStringLiteral("TxtDeliveryAddress")),
                         QStringLiteral("5 Hill Road"));
    QList<QStringList> lines;
    for (int item = 1; item <= g_lines; ++item)
        lines << QStringList{QStringLiteral("Item %1").arg(item), QString::number(10 + item),
                             QString::number(item)};
    g_window->findChild<platform::ReportList *>(QStringLiteral("LstOrderChild"))->setRows(lines);
    g_window->findChild<QLineEdit *>(QStringLiteral("txtCPP"))->setText(QStringLiteral("6050"));
    g_window->findChild<QLineEdit *>(QStringLiteral("txtMinPpl"))->setText(QStringLiteral("50"));
    g_window->findChild<QLineEdit *>(QStringLiteral("txtMaxPpl"))->setText(QStringLiteral("80"));
}

void BM_BareInsert(benchmark::State &state)
{
    for (auto _ : state) {
        const int number = nextNumber();
        const auto start = std::chrono::steady_clock::now();
        bareInsert(number);
        g_bareTimes.push_back(msSince(start));
    }
}

// Save: the checks, the transaction of header and lines, the window emptied and painted.
void BM_SaveOrder(benchmark::State &state)
{
    auto *save = g_window->findChild<QAbstractButton *>(QStringLiteral("CmdSave"));
    auto *lines = g_window->findChild<platform::ReportList *>(QStringLiteral("LstOrderChild"));
    bench::PaintWait paint(lines->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        fillOrder();
        paint.processEventsUntilPainted(); // the filled window painted, as the user sees it
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        save->click();
        const bool painted = paint.processEventsUntilPainted();
        g_saveTimes.push_back(msSince(start));
        if (g_window->mode() != QLatin1String("") || g_noBoxes.shown || lines->rowCount() != 0 ||
            !painted)
            state.SkipWithError("the order was not saved and the window painted");
    }
}

// Both sides for an order of `lines` lines, after a warm-up of one of each; the ratio of
// the medians.
double measure(int argc, char **argv, int lines)
{
    g_lines = lines;
    g_bareTimes.clear();
    g_saveTimes.clear();
    bareInsert(nextNumber());
    fillOrder();
    g_window->findChild<QAbstractButton *>(QStringLiteral("CmdSave"))->click();
    QApplication::processEvents();
    const std::string bareName = "BareInsert/" + std::to_string(lines + 1);
    const std::string saveName = "SaveOrder/" + std::to_string(lines);
    bench::runInterleaved(argc, argv,
                          {{bareName.c_str(), BM_BareInsert}, {saveName.c_str(), BM_SaveOrder}},
                          kRuns);
    return bench::printRatioLine(std::to_string(lines) + " lines", "bare insert", g_bareTimes,
                                 "order save", g_saveTimes);
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreenByDefault();
    QApplication application(argc, argv);
    platform::installPanelCache(); // the program's style, as main() sets it
    QTemporaryDir folder;
    core::initProgram(folder.path());
    {
        core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
        seed(db);
    }
    core::OpenConnection();
    platform::setMsgResponder(&g_noBoxes);
    // The bare side: a connection of its own with the program's pragmas.
    sqlite3_open_v2(core::databasePath().toUtf8().constData(), &g_bare, SQLITE_OPEN_READWRITE,
                    nullptr);
    sqlite3_exec(g_bare, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                 nullptr);
    sqlite3_busy_timeout(g_bare, 5000);

    auto *window = new customer::FrmCustOrder;
    window->resize(1024, 768);
    window->show();
    QApplication::processEvents();
    g_window = window;

    measure(argc, argv, 10);
    measure(argc, argv, 1000);
    std::printf("ratio %.2f\n", measure(argc, argv, 100));
    delete window;
    sqlite3_close(g_bare);
    core::CloseConnection();
    return 0;
}
