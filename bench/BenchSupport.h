#pragma once

// Shared pieces of the benchmarks: the median of the timed runs and the bare side that
// every measured path is compared with.
#include "core/storage/Database.h"
#include "core/storage/DatabaseHandle.h"
#include "core/Module1.h"
#include "core/storage/Program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The bare side: the least work that gives the texts a window shows. Each value is read
// in its stored type and turned into its text without Qt: whole numbers and numbers with
// decimals plainly (at most 15 significant digits) by std::to_chars, texts trimmed of
// blanks, stored dates (yyyy-MM-dd HH:mm:ss) rearranged into the general date
// (dd/MM/yyyy, with the time of day unless it is midnight). The texts are kept one after
// another in one buffer, as a list keeps them.
struct BareTexts {
    std::string text;
    std::vector<uint32_t> ends; // where each cell's text ends in text
};

inline bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A stored date's general date text into shown (19 characters at most); its length, or
// 0 when the text is not a stored date of a real day and time.
inline int bareGeneralDate(const char *in, size_t size, char *shown)
{
    static constexpr char kForm[] = "0000-00-00 00:00:00";
    constexpr size_t kLength = 19;
    if (size != kLength)
        return 0;
    for (size_t i = 0; i < kLength; ++i)
        if (kForm[i] == '0' ? in[i] < '0' || in[i] > '9' : in[i] != kForm[i])
            return 0;
    const auto two = [in](int at) { return (in[at] - '0') * 10 + (in[at + 1] - '0'); };
    const int year = two(0) * 100 + two(2), month = two(5), day = two(8);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year == 0 || month < 1 || month > 12 || day < 1 ||
        day > kDays[month - 1] + (month == 2 && isLeapYear(year)) || two(11) > 23 ||
        two(14) > 59 || two(17) > 59)
        return 0;
    const char general[] = {in[8], in[9], '/', in[5], in[6], '/', in[0], in[1], in[2], in[3]};
    std::memcpy(shown, general, sizeof general);
    if (two(11) == 0 && two(14) == 0 && two(17) == 0)
        return 10;
    std::memcpy(shown + 10, in + 10, kLength - 10);
    return int(kLength);
}

// Adds the text of one value of the statement's current row: the value itself is taken
// once, then read in its stored type.
inline void addBareText(sqlite3_stmt *statement, int column, bool generalDate, BareTexts &texts)
{
    sqlite3_value *value = sqlite3_column_value(statement, column);
    char digits[32];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        texts.text.append(
            digits, std::to_chars(digits, digits + sizeof digits, sqlite3_value_int64(value)).ptr);
        break;
    case SQLITE_FLOAT:
        texts.text.append(digits, std::to_chars(digits, digits + sizeof digits,
                                                sqlite3_value_double(value),
                                                std::chars_format::general, 15)
                                      .ptr);
        break;
    default: {
        const char *begin = reinterpret_cast<const char *>(sqlite3_value_text(value));
        const char *end = begin + sqlite3_value_bytes(value);
        if (generalDate) {
            if (const int length = bareGeneralDate(begin, size_t(end - begin), digits)) {
                texts.text.append(digits, size_t(length));
                break;
            }
        }
        while (begin != end && *begin == ' ')
            ++begin;
        while (end != begin && end[-1] == ' ')
            --end;
        texts.text.append(begin, end);
        break;
    }
    }
    texts.ends.push_back(uint32_t(texts.text.size()));
}

// Steps every row of a prepared statement and makes the texts of all its columns (those
// at dateColumns as general dates), then finalises the statement.
inline BareTexts bareTexts(sqlite3_stmt *statement, const std::vector<int> &dateColumns = {})
{
    const int columns = sqlite3_column_count(statement);
    std::vector<bool> isDate(size_t(columns), false);
    for (const int c : dateColumns)
        isDate[size_t(c)] = true;
    BareTexts texts;
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            addBareText(statement, c, isDate[size_t(c)], texts);
    sqlite3_finalize(statement);
    return texts;
}

// The bare read of a statement on the shared connection.
inline BareTexts bareRead(const char *statementText, const std::vector<int> &dateColumns = {})
{
    sqlite3 *db = core::rawHandle(core::Conn());
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, statementText, -1, &statement, nullptr);
    return bareTexts(statement, dateColumns);
}

// Waits for a widget's paint: what the user waits for ends when it is painted. Qt may
// post the widget's update while it handles other events, so one round of events is
// not always enough.
class PaintWait : public QObject
{
public:
    explicit PaintWait(QWidget *widget) { widget->installEventFilter(this); }

    // Processes events until the widget has been painted since the last call (or since
    // it was watched), and on while a round of events paints it again (a layout done
    // later, a scroll bar that goes); false when it is not painted within a second.
    bool processEventsUntilPainted()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        do
            QCoreApplication::processEvents();
        while (m_painted == m_seen && std::chrono::steady_clock::now() < deadline);
        const bool painted = m_painted != m_seen;
        for (int before = -1; painted && before != m_painted;) {
            before = m_painted;
            QCoreApplication::processEvents();
        }
        m_seen = m_painted;
        return painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_painted;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_painted = 0;
    int m_seen = 0;
};

// Windows are drawn offscreen unless the command line's environment says otherwise.
inline void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A program folder in a temporary folder: a new database filled by seed (given the
// connection that created it), then the shared connection opened on it until the end.
class ProgramFolder
{
public:
    template <typename Seed> explicit ProgramFolder(Seed &&seed)
    {
        core::initProgram(m_folder.path());
        {
            core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
            seed(db);
        }
        core::OpenConnection();
    }
    ~ProgramFolder() { core::CloseConnection(); }

private:
    QTemporaryDir m_folder;
};

// Runs work once and adds the milliseconds it took to times.
template <typename Work> void timeOnce(std::vector<double> &times, Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
}

using Run = void (*)(benchmark::State &);

// Runs each benchmark as `repetitions` single timed runs, the runs of all of them
// interleaved, so that a change of the machine's load meanwhile weighs on all alike;
// flags given on the command line still count. It may be called again with other
// benchmarks (for another size of the data): each call runs only those it is given.
inline void runInterleaved(int argc, char **argv,
                           const std::vector<std::pair<const char *, Run>> &runs, int repetitions)
{
    static bool initialised = false;
    if (!initialised) {
        static std::vector<char *> args{argv[0],
                                 const_cast<char *>("--benchmark_enable_random_interleaving=true")};
        args.insert(args.end(), argv + 1, argv + argc);
        int count = int(args.size());
        benchmark::Initialize(&count, args.data());
        initialised = true;
    }
    for (const auto &[name, run] : runs)
        benchmark::RegisterBenchmark(name, run)
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // A reporter of its own for each call (the library's default one serves one run).
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::ClearRegisteredBenchmarks();
}

// Prints "<what>: median <bareName> B ms, median <measuredName> M ms, ratio R" for the
// medians of the two sides, and returns R = M / B.
inline double printRatioLine(const std::string &what, const char *bareName,
                             const std::vector<double> &bare, const char *measuredName,
                             const std::vector<double> &measured)
{
    const double bareMedian = median(bare);
    const double measuredMedian = median(measured);
    const double ratio = bareMedian > 0 ? measuredMedian / bareMedian : 0.0;
    std::printf("%s: median %s %.3f ms, median %s %.3f ms, ratio %.2f\n", what.c_str(), bareName,
                bareMedian, measuredName, measuredMedian, ratio);
    return ratio;
}

} // namespace bench
