// The worker salary window, opened through the main window's menu against a fresh
// database with two kinds of work (150 and 200 a day) and three workers inserted out of
// key order with gaps in their numbers: workers 3 and 5 both named Asha, worker 8 Ravi
// whose kind of work is gone. Worker 3 has the March and April 2025 salaries, worker 5
// the March one; the salary numbers have gaps too and differ from the worker numbers.
#include "core/HandBack.h"
#include "core/storage/Program.h"
#include "core/WindowRegistry.h"
#include "payroll/FrmWorkerSalary.h"
#include "platform/MessageBox.h"
#include "platform/WindowTracker.h"
#include "reports/engine/ReportPreview.h"
#include "reports/windows/FrmSearch.h"
#include "support/Previews.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QValidator>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {
const QStringList kMenu{QStringLiteral("&Transaction"), QStringLiteral("Worker Sa&lary")};
const QStringList kWorkerMenu{QStringLiteral("&Master"), QStringLiteral("&Worker Details")};
const QString kSearch = QStringLiteral("FrmSearch");
// The column order here is the order of the strings in kSalaries and in the expected rows of the
// cases. ORDER BY makes the comparison independent of insertion order: init() inserts salaries 6,
// 1 and 4, and the query still lists 1, 4, 6.
const char *const kStored = "SELECT SalaryId, WorkerId, PayMonth, PayYear, WorkingDays, TotalPay "
                            "FROM WorkerSalary ORDER BY SalaryId";
// The salaries stored before each case, in key order (stored totals differ from the
// wage times the days).
const QList<QStringList> kSalaries{
    {"1", "3", "March", "2025", "26", "3950"},
    {"4", "3", "April", "2025", "10", "1500"},
    {"6", "5", "March", "2025", "20", "4100"},
};
// Worker entries, listed by key: 0 Asha (worker 3, 150 a day), 1 Asha (worker 5, 200 a
// day), 2 Ravi (worker 8, kind of work gone).
enum Worker { FirstAsha = 0, SecondAsha = 1, RaviWithoutWage = 2, NoWorker = -1 };
const QString kDuplicateMarch =
    QStringLiteral("Salary for March-2025 is already given to this worker ");
const QString kFirstSearch = QStringLiteral("First Search the Record Then Delete");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record?");

// The mode table: enabled in the default mode, in add mode, in delete mode.
struct ModeRow {
    // The object name of the control, used to look it up in the window.
    const char *control;
    bool inDefault, inAdd, inDelete;
};
// Search stands here as it is with a search window registered; modeMismatch() turns the
// expectation off when there is none. In delete mode the worker, month and year stay open because
// they pick the salary to delete, while days and total are locked since the lookup fills them.
const ModeRow kModeTable[] = {
    {"cmdAdd", true, false, false},       {"cmdDelete", true, false, false},
    {"CmdSave", false, true, true},       {"cmdCancel", false, true, true},
    {"CmdSearch", true, false, true},     {"Command1", true, false, false},
    {"CboWorkerName", false, true, true}, {"CboMonth", false, true, true},
    {"CboYear", false, true, true},       {"TxtWorkDays", false, true, false},
    {"TxtTotalPay", false, true, false},
};

// A search window standing in for the real one: tracked and named, so that it is
// brought forward rather than opened twice.
QWidget *newSearchStandIn()
{
    // It has no parent, so it does not go away with the main window; cleanup() has to find it by
    // its name and delete it.
    auto *window = new QWidget;
    window->setObjectName(kSearch);
    window->setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowTracker::track(window);
    return window;
}
} // namespace

// Drives the salary window as a user would and compares the window with the database after each
// step. Each case starts from init()'s rows, opens the window through open(), and then works
// through the fixture's current window. The outcome is read with boxes() for the inputs,
// modeMismatch() for what is enabled, stored() for the table and the responder for message boxes.
// Answers have to be queued with expect() before the action that shows the box.
class TestSalary : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::WindowFixture> f;

    QWidget *open() { return f->open(kMenu); }
    // Null when the fixture's current window is not a salary window, for example while a case has
    // adopted the search window. modeMismatch() reports that as "no window" instead of
    // dereferencing null.
    payroll::FrmWorkerSalary *window() const
    {
        return qobject_cast<payroll::FrmWorkerSalary *>(f->window());
    }
    QComboBox *combo(const QString &name) const { return f->control<QComboBox>(name); }
    bool enabled(const QString &name) const
    {
        // A control that cannot be found counts as disabled, so a renamed control shows up as a
        // named mismatch wherever the table expects it on, rather than as a crash.
        QWidget *w = f->control(name);
        return w && w->isEnabled();
    }
    // Queries the database anew on each call, so it also shows rows that a case changed behind the
    // window's back.
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }
    QString hidden() const { return f->text("txtSalaryId"); }
    // The hidden number, worker entry, month, year, days and total.
    QStringList boxes() const
    {
        // The worker is given by position in the list, not by number or name: worker 5 reads "1".
        // The name would not do, because the first two entries both read Asha.
        return {hidden(),
                QString::number(combo("CboWorkerName")->currentIndex()),
                f->text("CboMonth"),
                f->text("CboYear"),
                f->text("TxtWorkDays"),
                f->text("TxtTotalPay")};
    }
    // The state after opening, after Cancel and after a completed save or delete. The "-1" is the
    // index a combo box reports when no entry is chosen.
    static QStringList noBoxes() { return {"", "-1", "", "", "", ""}; }

    static void registerSearchStandIn()
    {
        // The cases call this before open(), so that the window meets a registered search window
        // from the start. init() takes the registration away again before the next case.
        core::WindowRegistry::registerWindow(kSearch, core::WindowRegistry::Placement::TopLevel,
                                             newSearchStandIn);
    }

    // What differs from the mode table ("" when nothing does); Search is on only when a
    // search window is registered; cancelOn overrides Cancel (the hand-back turns it on).
    QString modeMismatch(const QString &mode, bool searchWindow = false, int cancelOn = -1) const
    {
        // Differences are gathered in a list instead of failing at the first one, and comparing
        // the joined text with an empty string prints them all in one failure.
        if (!window())
            return QStringLiteral("no window");
        QStringList wrong;
        if (window()->mode() != mode)
            wrong << "mode " + window()->mode();
        for (const ModeRow &row : kModeTable) {
            // Anything other than "ADD" and "Delete", in practice the empty string, is read as the
            // default mode. The comparison is case-sensitive, so the mode names must be spelt as
            // the window gives them.
            bool expected = mode == "ADD"      ? row.inAdd
                            : mode == "Delete" ? row.inDelete
                                               : row.inDefault;
            if (QLatin1String(row.control) == QLatin1String("CmdSearch"))
                expected = expected && searchWindow;
            // An int rather than a bool because there are three cases: -1 keeps the table's value,
            // 0 expects Cancel off and 1 expects it on. A hand-back in the default mode passes 1,
            // where the table alone would say off.
            if (QLatin1String(row.control) == QLatin1String("cmdCancel") && cancelOn >= 0)
                expected = cancelOn;
            if (enabled(row.control) != expected)
                wrong << QString::fromLatin1(row.control) + (expected ? " off" : " on");
        }
        // The caption decides which access key works. In delete mode this button reads "&Delete",
        // so Alt+D confirms the deletion while cmdDelete, with the same letter, is disabled; Alt+S
        // then belongs to Search. In add mode Search is disabled and Alt+S saves.
        const QString caption = f->control<QAbstractButton>("CmdSave")->text();
        if (caption != (mode == "Delete" ? "&Delete" : "&Save"))
            wrong << "Save captioned " + caption;
        return wrong.join(", ");
    }

    // Every box shown so far with OK, no icon and the program's title, in this order.
    QString plainBoxesMismatch(const QStringList &texts) const
    {
        // Passing an empty list asserts that no box was shown at all, which is how the successful
        // saves use it.
        QStringList wrong;
        if (f->responder.texts() != texts)
            wrong << "texts " + f->responder.texts().join(" | ");
        for (const platform::MsgRecord &box : f->responder.boxes())
            if (box.buttons != MsgButtons::Ok || box.icon != MsgIcon::None ||
                box.title != core::programTitle())
                wrong << "form of " + box.text;
        // Catches both directions of a miscount: a box that came up with no answer queued, and a
        // queued answer that no box used up.
        if (f->responder.unexpected() != 0 || f->responder.pending() != 0)
            wrong << QStringLiteral("answers left or missing");
        return wrong.join(", ");
    }

    // In add mode: chooses the worker, writes month and year, types the days, and leaves
    // the focus in the total box, which has no leave check.
    void fill(int worker, const QString &month, const QString &year, const QString &days)
    {
        // The worker has to be chosen before the days are typed, because the total is computed
        // when the days change, with the worker chosen at that moment. In the opposite order the
        // total would stay empty.
        combo("CboWorkerName")->setCurrentIndex(worker);
        // Writing the edit text rather than choosing an entry allows values the lists do not hold,
        // such as "Onam" or "25-26", and keeps 2025 usable whatever years the list offers.
        combo("CboMonth")->setEditText(month);
        combo("CboYear")->setEditText(year);
        f->type("TxtWorkDays", days);
        f->control("TxtTotalPay")->setFocus(Qt::OtherFocusReason);
    }
    // The columns of a case that fills the boxes in add mode, and the filling.
    static void fillColumns()
    {
        QTest::addColumn<int>("worker");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("days");
        // Null and empty mean different things here. A null string leaves the total the window
        // computed, while "" is written into the box and empties it.
        QTest::addColumn<QString>("total"); // null: as computed
    }
    void fillFromTheRow()
    {
        // Reads the shared columns from the current data row, so it works only in cases whose data
        // function called fillColumns(). The case fetches its own extra columns itself.
        QFETCH(int, worker);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, days);
        QFETCH(QString, total);
        fill(worker, month, year, days);
        // isNull() and not isEmpty(): the row "no total" passes "" and has to empty the box, which
        // isEmpty() would skip, leaving the computed 3900 in place.
        if (!total.isNull())
            f->setText("TxtTotalPay", total);
    }
    // In delete mode: chooses worker, month and year and leaves the focus in the year box.
    void choose(int worker, const QString &month, const QString &year)
    {
        // Unlike fill(), this ends in the year box, so the next Tab, click or access key leaves
        // that box and sets off its check in add mode or its lookup in delete mode.
        combo("CboWorkerName")->setCurrentIndex(worker);
        combo("CboMonth")->setEditText(month);
        combo("CboYear")->setEditText(year);
        f->control("CboYear")->setFocus(Qt::OtherFocusReason);
    }
    // An access key, pressed where the user's keys arrive; its click comes a moment later.
    void accessKey(Qt::Key key)
    {
        // The key goes to whatever widget has the focus, as a real key press would, so some widget
        // must have it; a case that has just switched windows checks that first.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        // An access key makes a button click with a short delay, so without this wait the case
        // would compare results before the click had happened.
        QTest::qWait(200);
    }
    void handBack(const core::SalaryRecord &record)
    {
        // The record is delivered through the receiver interface rather than through the window's
        // own class. The QVERIFY below leaves only this helper when the cast fails: the case is
        // marked failed, but its remaining lines still run.
        auto *receiver = dynamic_cast<core::SalaryReceiver *>(f->window());
        QVERIFY(receiver);
        receiver->receiveSalary(record);
    }
    // Worker 5's March salary, as the search window hands it back.
    static core::SalaryRecord secondAsha()
    {
        // The record's order is salary number, name, days, total, month, year, worker number,
        // which differs from the column order of kSalaries. The values are those of kSalaries[2].
        return {"6", "Asha", "20", "4100", "March", "2025", "5"};
    }

private slots:
    // Runs before each data row as well as before each plain case, so a row that deletes a salary
    // or drops a table does not affect the next one.
    void init()
    {
        f = std::make_unique<testing::WindowFixture>();
        // The cases run without the search window; those that need one register a stand-in.
        core::WindowRegistry::unregisterWindow(kSearch);
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO Worker_Type VALUES (1, 'Cook', 150), (2, 'Helper', 200)");
        // Worker 8 points to kind of work 9, which is not inserted, so no daily wage can be found
        // for him. Worker 3 is inserted last, so a list in insertion order would not begin with
        // him.
        db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (5, 'Asha', 2), "
                   "(8, 'Ravi', 9), (3, 'Asha', 1)");
        // Month and year are bound as text and the days and the total as numbers. The year being
        // text is what makes "2025 " with a trailing blank a different year in saveStores().
        for (const QStringList &row : {kSalaries[2], kSalaries[0], kSalaries[1]})
            db.execute("INSERT INTO WorkerSalary VALUES (?, ?, ?, ?, ?, ?)",
                       {row[0].toInt(), row[1].toInt(), row[2], row[3], row[4].toDouble(),
                        row[5].toDouble()});
    }
    void cleanup()
    {
        // The fixture goes first, taking the salary window with it. Only then is a leftover search
        // window deleted, since that is a top-level window of its own.
        f.reset();
        if (QWidget *search = platform::WindowTracker::find(kSearch))
            delete search;
        // Windows closed with deleteLater() are destroyed only when this event is delivered.
        // Delivering it here keeps them from living on into the next case, where a search by name
        // could find them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label"); // the buddy label's text, or a button's caption
        QTest::addColumn<QString>("tip");
        QTest::newRow("CboWorkerName") << "CboWorkerName"
                                       << "Name"
                                       << "Select Worker Name";
        QTest::newRow("CboMonth") << "CboMonth"
                                  << "Salary Month"
                                  << "Select Salary Month";
        // An empty label means that no label has this box as its buddy.
        QTest::newRow("CboYear") << "CboYear"
                                 << ""
                                 << "Select Salary Year";
        QTest::newRow("TxtWorkDays") << "TxtWorkDays"
                                     << "Working Days"
                                     << "Enter No Of WorkDays";
        QTest::newRow("TxtTotalPay") << "TxtTotalPay"
                                     << "Total Pay"
                                     << "Total Salary For Particular Month";
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "&Add"
                                << "Click to Add New Record";
        QTest::newRow("CmdSave") << "CmdSave"
                                 << "&Save"
                                 << "";
        QTest::newRow("cmdDelete") << "cmdDelete"
                                   << "&Delete"
                                   << "";
        QTest::newRow("cmdCancel") << "cmdCancel"
                                   << "&Cancel"
                                   << "";
        QTest::newRow("CmdSearch") << "CmdSearch"
                                   << "&Search"
                                   << "";
        QTest::newRow("Command1") << "Command1"
                                  << "Print PaysSlip"
                                  << "";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, tip);
        QVERIFY(open());
        QWidget *control = f->control(name);
        QVERIFY(control);
        QCOMPARE(control->toolTip(), tip);
        // A button carries its own caption, so the row's label column is compared with that, and
        // the search for a buddy label below applies to the input boxes alone.
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QCOMPARE(button->text(), label);
            return;
        }
        // Stays empty when no label points to the control, which is what the row of the year box
        // expects.
        QString buddyText;
        for (QLabel *l : f->window()->findChildren<QLabel *>())
            if (l->buddy() == control)
                buddyText = l->text();
        QCOMPARE(buddyText, label);
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            QCOMPARE(box->maxLength(), 32767); // no limit
            // No filter: any text is taken.
            QString any = QStringLiteral("a1 .-x");
            int at = 0;
            // A box may have no validator at all, or one that accepts mixed letters, digits,
            // blanks and signs. The validator takes the text and the cursor position by reference,
            // hence the two local variables.
            QVERIFY(!box->validator() ||
                    box->validator()->validate(any, at) == QValidator::Acceptable);
        }
    }

    void layout()
    {
        QVERIFY(open());
        QWidget *w = f->window();
        QCOMPARE(w->objectName(), QStringLiteral("FrmWorkerSalary"));
        QCOMPARE(w->windowTitle(), QString());
        // The window sits inside a sub-window of the main window's MDI area, and it is that frame,
        // not the inner widget, that carries the maximized state.
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(frame && frame->isMaximized());
        QStringList labels;
        // isVisibleTo() asks whether the label would show if the window were shown, so the result
        // depends on the label's own hidden state and not on whether the window is on the screen
        // right now.
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisibleTo(w))
                labels << l->text();
        for (const char *text :
             {"Worker Salary Details", "Rs", "*Press If Want To search Worker salary Record"})
            QVERIFY2(labels.contains(text), text);
        // Passes both when there is no such label and when it is hidden, because only visible
        // labels were collected.
        QVERIFY(!labels.contains("SalaryId"));
        QVERIFY(!f->control("txtSalaryId")->isVisibleTo(w));
        QVERIFY(!combo("CboWorkerName")->isEditable());
        // Editable combos that add no entry on Enter and complete nothing.
        for (const char *name : {"CboMonth", "CboYear"}) {
            QVERIFY(combo(name)->isEditable());
            QCOMPARE(combo(name)->insertPolicy(), QComboBox::NoInsert);
            // Qt gives an editable combo box a completer by default, so null here means it was
            // removed. With it, typing the start of "March" would fill in the rest, and the box
            // would hold text the user had not typed.
            QVERIFY(!combo(name)->completer());
        }
    }

    void opening()
    {
        QVERIFY(open());
        QCOMPARE(f->entries("CboWorkerName"), QStringList({"Asha", "Asha", "Ravi"}));
        QList<QVariant> ids;
        for (int i = 0; i < 3; ++i)
            ids << combo("CboWorkerName")->itemData(i);
        // Each entry carries its worker number as item data, which is what tells the two Ashas
        // apart. The numbers come out as 3, 5, 8 although the workers were inserted as 5, 8, 3.
        QCOMPARE(ids, QList<QVariant>({3, 5, 8}));
        QCOMPARE(f->entries("CboMonth"),
                 QStringList({"January", "February", "March", "April", "May", "June", "July",
                              "August", "September", "October", "November", "December"}));
        // The list follows the clock, so the expected years are worked out the same way instead of
        // being written down.
        const int year = QDate::currentDate().year();
        QCOMPARE(f->entries("CboYear"),
                 QStringList({QString::number(year - 1), QString::number(year)}));
        QCOMPARE(boxes(), noBoxes());
        QCOMPARE(modeMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void modeTable_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("searchWindow");
        QTest::addColumn<int>("cancelOn");
        // Runs the same eight step sequences without and with a search window, sixteen rows in
        // all; the tail keeps their names apart.
        for (bool search : {false, true}) {
            const QString tail = search ? " with a search window" : "";
            QTest::newRow(qPrintable("default" + tail)) << QStringList{} << "" << search << -1;
            QTest::newRow(qPrintable("add" + tail))
                << QStringList{"cmdAdd"} << "ADD" << search << -1;
            QTest::newRow(qPrintable("delete" + tail))
                << QStringList{"cmdDelete"} << "Delete" << search << -1;
            QTest::newRow(qPrintable("add, cancel" + tail))
                << QStringList{"cmdAdd", "cmdCancel"} << "" << search << -1;
            QTest::newRow(qPrintable("delete, cancel" + tail))
                << QStringList{"cmdDelete", "cmdCancel"} << "" << search << -1;
            // The hand-back leaves the window in its default mode but turns Cancel on, hence the 1
            // at the end. In the rows where add or delete mode is on at the end, the mode table
            // already has Cancel on and -1 is enough.
            QTest::newRow(qPrintable("hand-back" + tail))
                << QStringList{"handBack"} << "" << search << 1;
            QTest::newRow(qPrintable("hand-back, delete" + tail))
                << QStringList{"handBack", "cmdDelete"} << "Delete" << search << -1;
            QTest::newRow(qPrintable("add, hand-back" + tail))
                << QStringList{"cmdAdd", "handBack"} << "ADD" << search << -1;
        }
    }
    void modeTable()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, mode);
        QFETCH(bool, searchWindow);
        QFETCH(int, cancelOn);
        if (searchWindow)
            registerSearchStandIn();
        QVERIFY(open());
        for (const QString &step : steps) {
            // "handBack" is not a control but a marker for delivering a record; the other steps
            // are names of buttons to click.
            if (step == "handBack")
                handBack(secondAsha());
            else
                f->click(step);
        }
        QCOMPARE(modeMismatch(mode, searchWindow, cancelOn), QString());
        QVERIFY(f->responder.boxes().isEmpty());
        // Cancel has to empty the boxes as well as restore the mode. The steps before it matter
        // here: Add had already put a number into the hidden box.
        if (steps.endsWith("cmdCancel"))
            QCOMPARE(boxes(), noBoxes());
    }

    void addProposesTheNextNumber()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        // The proposal is the highest stored number plus one, 6 + 1 = 7. The free numbers 2, 3 and
        // 5 are not reused, and the count of rows (3) or the highest worker number (8) would give
        // another result.
        QCOMPARE(boxes(), QStringList({"7", "-1", "", "", "", ""}));
        f->folder.db().execute("DELETE FROM WorkerSalary");
        // The number is worked out on entering add mode, so the window has to leave the mode and
        // enter it again to see the emptied table; with no rows left the numbering starts at 1.
        f->click("cmdCancel");
        f->click("cmdAdd");
        QCOMPARE(hidden(), QStringLiteral("1"));
    }

    void calPay_data()
    {
        QTest::addColumn<int>("worker");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("total");
        // The total is the daily wage times the days: 150 * 26 = 3900.
        QTest::newRow("26 days") << int(FirstAsha) << "26"
                                 << "3900";
        QTest::newRow("half days") << int(FirstAsha) << "12.5"
                                   << "1875";
        QTest::newRow("no days") << int(FirstAsha) << ""
                                 << "0";
        // While typing, the number at the start of the text counts and the rest is ignored: 7 *
        // 150 = 1050. Saving is stricter, and saveRefused() shows that "26 days" is turned down
        // there.
        QTest::newRow("leading number") << int(FirstAsha) << "7x"
                                        << "1050";
        QTest::newRow("other wage") << int(SecondAsha) << "3"
                                    << "600";
        // Without a worker or without a wage there is nothing to multiply, so the total is empty.
        // That differs from "no days", where the wage is known and the days count as 0.
        QTest::newRow("no worker") << int(NoWorker) << "26"
                                   << "";
        QTest::newRow("no wage") << int(RaviWithoutWage) << "26"
                                 << "";
        // A total that cannot be held shows nothing, never 0 or a rounded figure.
        QTest::newRow("days past a double's range") << int(FirstAsha) << "1e309" << "";
        QTest::newRow("sixteen digits of days") << int(FirstAsha) << "1234567890123456" << "";
        // The days have only fifteen digits here, but times 150 they give about 1851851835185145,
        // which has sixteen. So the product is limited too, not just the number typed.
        QTest::newRow("a total of sixteen digits")
            << int(FirstAsha) << "12345678901234.3" << "";
    }
    void calPay()
    {
        QFETCH(int, worker);
        QFETCH(QString, days);
        QFETCH(QString, total);
        QVERIFY(open());
        f->click("cmdAdd");
        combo("CboWorkerName")->setCurrentIndex(worker);
        // Every change of the days box recomputes: typed, then emptied key by key.
        f->type("TxtWorkDays", "9");
        // Typing 9 and removing it leaves an empty box that once showed a total of its own, such
        // as 9 * 150 = 1350. For the row without days nothing more is typed, so its "0" proves
        // that emptying the box recomputes as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), days);
        // Makes sure the box took the whole text, so that a total is not compared for days that
        // were never entered.
        QCOMPARE(f->text("TxtWorkDays"), days);
        QCOMPARE(f->text("TxtTotalPay"), total);
    }

    // Choosing another worker leaves the total until the days change.
    void anotherWorkerKeepsTheTotal()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        fill(FirstAsha, "May", "2025", "26");
        QCOMPARE(f->text("TxtTotalPay"), QStringLiteral("3900"));
        // The worker is changed with the keyboard rather than by setCurrentIndex(), so the combo
        // box gives out the signals of a user's choice as well.
        combo("CboWorkerName")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // to the other Asha
        QCOMPARE(combo("CboWorkerName")->currentIndex(), int(SecondAsha));
        QCOMPARE(f->text("TxtTotalPay"), QStringLiteral("3900"));
        // The typed 0 is added after the 26 already there, which makes 260, and 260 * 200 = 52000
        // uses the second Asha's wage.
        f->type("TxtWorkDays", "0"); // 260 days at 200
        QCOMPARE(f->text("TxtTotalPay"), QStringLiteral("52000"));
    }

    void saveRefused_data()
    {
        fillColumns();
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("boxesAfter"); // days and total; empty: as filled
        // Default-constructed and therefore null, which tells fillFromTheRow() to leave the total
        // alone.
        const QString computed;
        QTest::newRow("no worker") << int(NoWorker) << "May"
                                   << "2025"
                                   << "5" << computed << "Plz Select WorkerName"
                                   << "CboWorkerName" << QStringList{};
        QTest::newRow("no month") << int(FirstAsha) << ""
                                  << "2025"
                                  << "5" << computed << "Plz select Month"
                                  << "CboMonth" << QStringList{};
        QTest::newRow("no year") << int(FirstAsha) << "May"
                                 << ""
                                 << "5" << computed << " Plz Select Year"
                                 << "CboYear" << QStringList{};
        // With the days empty the computed total is "0", which is a number, so the complaint is
        // about the days and not about the total.
        QTest::newRow("no days") << int(FirstAsha) << "May"
                                 << "2025"
                                 << "" << computed << "Plz Enter Work days"
                                 << "TxtWorkDays" << QStringList{};
        // One above the limit; 31 is accepted in saveStores(). This is the one refusal listed that
        // also empties days and total, hence the two empty strings at the end.
        QTest::newRow("32 days") << int(FirstAsha) << "May"
                                 << "2025"
                                 << "32" << computed << "Plz Enter Correct WOrking Days"
                                 << "TxtWorkDays" << QStringList{"", ""};
        // Blanks are not the same as an empty box: they pass the check for missing days and are
        // refused as not being a number.
        QTest::newRow("days of blanks") << int(FirstAsha) << "May"
                                        << "2025"
                                        << "   " << computed << "Plz Enter Working Days as a number"
                                        << "TxtWorkDays" << QStringList{};
        // The window still computes 26 * 150 = 3900 while this is typed, so the total is fine and
        // only the text of the days stops the save.
        QTest::newRow("days with a word")
            << int(FirstAsha) << "May"
            << "2025"
            << "26 days" << computed << "Plz Enter Working Days as a number"
            << "TxtWorkDays" << QStringList{};
        QTest::newRow("no total") << int(FirstAsha) << "May"
                                  << "2025"
                                  << "26"
                                  << ""
                                  << "Plz Enter Total Pay as a number"
                                  << "TxtTotalPay" << QStringList{};
        QTest::newRow("total of blanks") << int(FirstAsha) << "May"
                                         << "2025"
                                         << "26"
                                         << "   "
                                         << "Plz Enter Total Pay as a number"
                                         << "TxtTotalPay" << QStringList{};
        QTest::newRow("total not a number") << int(FirstAsha) << "May"
                                            << "2025"
                                            << "26"
                                            << "abc"
                                            << "Plz Enter Total Pay as a number"
                                            << "TxtTotalPay" << QStringList{};
        // The worker has no wage, so the computed total stays empty and ends in the same message
        // as a total the user has emptied.
        QTest::newRow("no wage, no total") << int(RaviWithoutWage) << "May"
                                           << "2025"
                                           << "26" << computed << "Plz Enter Total Pay as a number"
                                           << "TxtTotalPay" << QStringList{};
        // Numbers that cannot be held are refused rather than stored as 0 or rounded.
        QTest::newRow("days past a double's range")
            << int(FirstAsha) << "May" << "2025" << "1e309" << "3900"
            << "The Working Days is too large a number." << "TxtWorkDays" << QStringList{};
        // The same overflow written out in plain digits instead of an exponent; a double ends near
        // 1.8 * 10^308. The total has to be given in the row, because the window computes none for
        // such days.
        QTest::newRow("400 nines of days")
            << int(FirstAsha) << "May" << "2025" << QString(400, u'9') << "3900"
            << "The Working Days is too large a number." << "TxtWorkDays" << QStringList{};
        QTest::newRow("a total of 20 digits")
            << int(FirstAsha) << "May" << "2025" << "26" << "99999999999999999999"
            << "The Total Pay is too large a number." << "TxtTotalPay" << QStringList{};
    }
    void saveRefused()
    {
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QStringList, boxesAfter);
        QVERIFY(open());
        f->click("cmdAdd");
        fillFromTheRow();
        // Taken after the filling, so it includes the computed total and the proposed number 7,
        // and a refusal that changed any of them would be noticed.
        const QStringList before = boxes();
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(plainBoxesMismatch({message}), QString());
        QCOMPARE(f->focused(), focus);
        QStringList after = before;
        // Positions 4 and 5 of boxes() are the days and the total. The other four entries must
        // stay as filled in any case.
        if (!boxesAfter.isEmpty())
            after.replace(4, boxesAfter[0]), after.replace(5, boxesAfter[1]);
        QCOMPARE(boxes(), after);
        QCOMPARE(stored(), kSalaries);
        // A refusal stays in add mode, so the user can correct the boxes and press Save again.
        QCOMPARE(modeMismatch("ADD"), QString());
    }

    void saveStores_data()
    {
        fillColumns();
        QTest::addColumn<QStringList>("row");
        const QString computed;
        // The highest number of days accepted: 31 * 150 = 4650.
        QTest::newRow("31 days") << int(FirstAsha) << "May"
                                 << "2025"
                                 << "31" << computed
                                 << QStringList{"7", "3", "May", "2025", "31", "4650"};
        // The window computes 12.5 * 200 = 2500, then the total is overwritten with 2600. The
        // stored row holds 2600, so Save takes the box as it stands and does not compute it again.
        QTest::newRow("half days, total overwritten")
            << int(SecondAsha) << "June"
            << "2024"
            << "12.5"
            << "2600" << QStringList{"7", "5", "June", "2024", "12.5", "2600"};
        // Blanks around a number are tolerated, unlike a text of blanks alone, and the stored
        // values are the bare numbers 3 and 650.
        QTest::newRow("number with blanks around it")
            << int(SecondAsha) << "June"
            << "2024"
            << " 3 "
            << " 650 " << QStringList{"7", "5", "June", "2024", "3", "650"};
        QTest::newRow("negative days")
            << int(FirstAsha) << "May"
            << "2025"
            << "-3" << computed << QStringList{"7", "3", "May", "2025", "-3", "-450"};
        // Ravi has no wage, so his total has to be typed by hand; with one given, the missing kind
        // of work does not stop the save.
        QTest::newRow("typed month and year, no wage")
            << int(RaviWithoutWage) << "Onam"
            << "25-26"
            << "4"
            << "600" << QStringList{"7", "8", "Onam", "25-26", "4", "600"};
        // Another year text than "2025": no duplicate of March 2025.
        QTest::newRow("year with a blank")
            << int(FirstAsha) << "March"
            << "2025 "
            << "2" << computed << QStringList{"7", "3", "March", "2025 ", "2", "300"};
        // The first Asha has an April salary; the second has none.
        QTest::newRow("a namesake's month")
            << int(SecondAsha) << "April"
            << "2025"
            << "2"
            << "10" << QStringList{"7", "5", "April", "2025", "2", "10"};
    }
    void saveStores()
    {
        QFETCH(QStringList, row);
        QVERIFY(open());
        f->click("cmdAdd");
        fillFromTheRow();
        f->click("CmdSave");
        QCOMPARE(plainBoxesMismatch({}), QString());
        // The new row is expected last because its number 7 is above all stored ones, and the
        // salaries that were there before must be unchanged.
        QCOMPARE(stored(), kSalaries + QList<QStringList>{row});
        QCOMPARE(modeMismatch(""), QString());
        QCOMPARE(boxes(), noBoxes());
    }

    void duplicateRefused_data()
    {
        QTest::addColumn<QString>("month");
        QTest::newRow("same text") << "March";
        // The stored month is "March", so letter case is ignored when looking for a duplicate,
        // while the message repeats the month as it was typed.
        QTest::newRow("other letter case") << "march";
    }
    void duplicateRefused()
    {
        QFETCH(QString, month);
        QVERIFY(open());
        f->click("cmdAdd");
        // fill() ends in the total box, so the message can only come from Save itself.
        // yearBoxNotice() covers the same duplicate when it is found on leaving the year box.
        fill(FirstAsha, month, "2025", "5");
        const QStringList before = boxes();
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{"Salary for " + month + "-2025 is already given to this worker "});
        QCOMPARE(f->responder.last().icon, MsgIcon::Information);
        QCOMPARE(f->responder.last().buttons, MsgButtons::Ok);
        QCOMPARE(stored(), kSalaries);
        QCOMPARE(boxes(), before);
        QCOMPARE(modeMismatch("ADD"), QString());
    }

    // Leaving the year box in add mode for a salary already given says so at once; the
    // focus moves on, and a button pressed straight from the box does not act.
    void yearBoxNotice_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("focus");
        QTest::newRow("tab") << "tab"
                             << "TxtWorkDays";
        QTest::newRow("click on Save") << "click"
                                       << "CmdSave";
        QTest::newRow("access key of Save") << "key"
                                            << "CmdSave";
    }
    void yearBoxNotice()
    {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // Leaves the focus in the year box, so the Tab, click or access key that follows is what
        // leaves it. Worker 3 already has a salary for March 2025.
        choose(FirstAsha, "March", "2025");
        const QStringList before = boxes();
        f->responder.expect(MsgAnswer::Ok);
        if (way == "tab")
            f->tab();
        else if (way == "click")
            f->click("CmdSave");
        else
            accessKey(Qt::Key_S);
        // Exactly one message: had the button acted as well, Save would have found the same
        // duplicate and shown it a second time.
        QCOMPARE(f->responder.texts(), QStringList{kDuplicateMarch});
        QCOMPARE(f->responder.last().icon, MsgIcon::Information);
        // For the click and the access key this is the Save button itself, so the press moved the
        // focus there without saving.
        QCOMPARE(f->focused(), focus);
        QCOMPARE(boxes(), before);
        QCOMPARE(stored(), kSalaries);
        QCOMPARE(modeMismatch("ADD"), QString());
        // A salary not given yet passes without a word.
        f->responder.clear();
        // Worker 3 has no salary for May, so the same way out of the box now has to stay silent.
        // The responder was cleared first so that the earlier message is not counted.
        choose(FirstAsha, "May", "2025");
        f->tab();
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(f->focused(), QStringLiteral("TxtWorkDays"));
    }

    // The year box's check runs all four salary checks, the focus ending on the last
    // failing one's box, and the button pressed does not act.
    void yearBoxRunsEveryCheck_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focus");
        // Listed in the order the checks run. The texts for month and year differ from those Save
        // shows for the same gaps, so it can be told which check spoke.
        const QStringList three{"Plz Select WorkerName", "Plz Select SalaryMonth",
                                "Plz Select SalaryYear"};
        QTest::newRow("tab, days fine") << "5"
                                        << "tab" << three << "CboYear";
        QTest::newRow("click on Save, days fine") << "5"
                                                  << "click" << three << "CboYear";
        // 40 is above the limit of 31, so the fourth check fails too, and as the last failing one
        // it takes the focus to the days box.
        QTest::newRow("tab, 40 days")
            << "40"
            << "tab" << three + QStringList{"Plz Enter Correct WOrking Days"} << "TxtWorkDays";
    }
    void yearBoxRunsEveryCheck()
    {
        QFETCH(QString, days);
        QFETCH(QString, way);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // Only the days are filled, and worker, month and year stay empty, so the first three
        // checks are bound to fail.
        f->setText("TxtWorkDays", days);
        f->control("CboYear")->setFocus();
        // One answer for each expected message, queued in advance because all of them come up
        // during the single Tab or click below.
        for (int i = 0; i < messages.size(); ++i)
            f->responder.expect(MsgAnswer::Ok);
        if (way == "tab")
            f->tab();
        else
            f->click("CmdSave");
        QCOMPARE(plainBoxesMismatch(messages), QString());
        QCOMPARE(f->focused(), focus);
        QCOMPARE(stored(), kSalaries);
        QCOMPARE(modeMismatch("ADD"), QString());
    }

    // Cancel is exempt from the year box's check, and closing runs none.
    void cancelAndClosingRunNoCheck()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        // The boxes are empty, so leaving the year box in any way that runs its check would show
        // three messages. That makes an unwanted check easy to notice.
        f->control("CboYear")->setFocus();
        f->click("cmdCancel");
        QCOMPARE(modeMismatch(""), QString());
        f->click("cmdAdd");
        f->control("CboYear")->setFocus();
        QPointer<QWidget> w = f->window();
        platform::WindowTracker::closeWindow(w);
        // Closing only schedules the deletion; delivering the event here makes it happen, and the
        // guarded pointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // In delete mode the year box finds the salary: its number, days and stored total
    // (not the wage times the days); Save then asks, and Yes deletes only that row.
    void deleteFoundByTheYearBox_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<MsgAnswer>("answer");
        for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
            const QString tail = answer == MsgAnswer::Yes ? ", Yes" : ", No";
            QTest::newRow(qPrintable("tab, then Save" + tail)) << "tab" << answer;
            // The access key is that of CmdSave, whose caption is "&Delete" in this mode. The name
            // of the row means that button, not cmdDelete, which is off.
            QTest::newRow(qPrintable("&Delete straight from the year box" + tail))
                << "key" << answer;
            QTest::newRow(qPrintable("click on Delete straight from the year box" + tail))
                << "click" << answer;
        }
    }
    void deleteFoundByTheYearBox()
    {
        QFETCH(QString, way);
        QFETCH(MsgAnswer, answer);
        QVERIFY(open());
        f->click("cmdDelete");
        choose(FirstAsha, "March", "2025");
        // The Tab rows stop halfway to look at what the lookup found. In the other rows leaving
        // the box and pressing the button are one action, so the lookup has to finish before the
        // button acts, or there would be no salary to ask about.
        if (way == "tab") {
            f->tab();
            // Tab goes straight to the button because the days and total boxes are disabled in
            // delete mode.
            QCOMPARE(f->focused(), QStringLiteral("CmdSave"));
            // The stored total 3950 has to survive the filling of the days box, which by itself
            // would compute 26 * 150 = 3900.
            QCOMPARE(boxes(), QStringList({"1", "0", "March", "2025", "26", "3950"}));
            QVERIFY(f->responder.boxes().isEmpty());
        }
        f->responder.expect(answer);
        if (way == "key")
            accessKey(Qt::Key_D);
        else
            f->click("CmdSave");
        QCOMPARE(f->responder.texts(), QStringList{kDeleteQuestion});
        const platform::MsgRecord question = f->responder.last();
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.icon, MsgIcon::Critical);
        QCOMPARE(question.title, core::programTitle());
        if (answer == MsgAnswer::Yes) {
            // The worker's April salary and the namesake's March salary stay.
            QCOMPARE(stored(), (QList<QStringList>{kSalaries[1], kSalaries[2]}));
            QCOMPARE(modeMismatch(""), QString());
            QCOMPARE(boxes(), noBoxes());
        } else {
            QCOMPARE(stored(), kSalaries);
            // Answering No leaves the salary found and delete mode on, so the user can press the
            // button again or cancel.
            QCOMPARE(modeMismatch("Delete"), QString());
            QCOMPARE(boxes(), QStringList({"1", "0", "March", "2025", "26", "3950"}));
        }
    }

    // Save in delete mode without a salary found says so; with a search window it opens
    // that window (brought forward when open); delete mode stays.
    void deleteWithNothingFound_data()
    {
        QTest::addColumn<bool>("searchWindow");
        QTest::newRow("no search window") << false;
        QTest::newRow("search window") << true;
    }
    void deleteWithNothingFound()
    {
        QFETCH(bool, searchWindow);
        if (searchWindow)
            registerSearchStandIn();
        QVERIFY(open());
        f->click("cmdDelete");
        choose(FirstAsha, "June", "2025");
        f->tab();
        // The lookup on leaving the year box is silent when it finds nothing; the message comes
        // from the button alone.
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(hidden(), QString());
        // Pressed twice, because the first press may open the search window and the second has to
        // find it open and leave it the only one.
        for (int press = 0; press < 2; ++press) {
            f->responder.expect(MsgAnswer::Ok);
            f->click("CmdSave");
        }
        QCOMPARE(plainBoxesMismatch({kFirstSearch, kFirstSearch}), QString());
        QCOMPARE(modeMismatch("Delete", searchWindow), QString());
        int searchWindows = 0;
        for (QWidget *w : platform::WindowTracker::openWindows())
            searchWindows += w->objectName() == kSearch;
        QCOMPARE(searchWindows, searchWindow ? 1 : 0);
        QCOMPARE(stored(), kSalaries);
    }

    // A salary found earlier is forgotten once the boxes name another one: by the
    // user's own choice of worker, month or year, or by a lookup that finds nothing.
    void deleteForgetsAnEarlierFind_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("worker chosen by key") << "worker";
        QTest::newRow("month typed") << "month";
        QTest::newRow("year chosen from the list") << "year";
        QTest::newRow("lookup finding nothing") << "lookup";
    }
    void deleteForgetsAnEarlierFind()
    {
        QFETCH(QString, change);
        QVERIFY(open());
        f->click("cmdDelete");
        choose(FirstAsha, "March", "2025");
        f->tab();
        // Makes sure a salary really was found first, otherwise an empty number after the change
        // would prove nothing.
        QCOMPARE(hidden(), QStringLiteral("1"));
        if (change == "worker") {
            combo("CboWorkerName")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the other Asha
        } else if (change == "month") {
            combo("CboMonth")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        } else if (change == "year") {
            combo("CboYear")->setFocus();
            // Down the list to an entry other than 2025 (the list holds last year and this).
            for (int i = 0; i < 2 && f->text("CboYear") == QLatin1String("2025"); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(f->text("CboYear") != QLatin1String("2025"));
        } else {
            // Here the boxes are changed by the program and then left with Tab. Worker 5 has no
            // April salary, so it is the failed lookup that has to clear the number, not a key
            // press by the user.
            choose(SecondAsha, "April", "2025");
            f->tab();
        }
        // The number is already gone before the button is pressed. If it stayed, the button would
        // offer to delete March's salary while the boxes name another one.
        QCOMPARE(hidden(), QString());
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(plainBoxesMismatch({kFirstSearch}), QString());
        QCOMPARE(stored(), kSalaries);
        QCOMPARE(modeMismatch("Delete"), QString());
    }

    // A salary deleted meanwhile (by another running copy) is reported, not deleted again.
    void deleteOfASalaryGoneMeanwhile()
    {
        QVERIFY(open());
        // The record arrives in the default mode, and its number has to survive the change to
        // delete mode, otherwise the button would ask to search first.
        handBack(secondAsha());
        f->click("cmdDelete");
        f->folder.db().execute("DELETE FROM WorkerSalary WHERE SalaryId = 6");
        // Keeps the focus away from the year box. Leaving that box would look the salary up again,
        // find it gone and clear the number, and the deletion would not be tried at all.
        f->control("CboMonth")->setFocus();
        f->responder.expect(MsgAnswer::Yes);
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList({kDeleteQuestion,
                              "This salary is no longer stored, so nothing was deleted."}));
        QCOMPARE(stored(), (QList<QStringList>{kSalaries[0], kSalaries[1]}));
        // Nothing was deleted, so the window does not return to its default mode as it does after
        // a successful deletion.
        QCOMPARE(modeMismatch("Delete"), QString());
    }

    // A number taken meanwhile: refused with a message, the next free number proposed,
    // the texts kept; the next Save stores the salary under it.
    void numberTakenMeanwhile()
    {
        QVERIFY(open());
        f->click("cmdAdd");
        QCOMPARE(hidden(), QStringLiteral("7"));
        fill(SecondAsha, "May", "2025", "10");
        // The row takes number 7 but belongs to worker 3, so it is no duplicate of worker 5's
        // salary for May and only the number is in the way.
        f->folder.db().execute("INSERT INTO WorkerSalary VALUES (7, 3, 'May', '2025', 1, 150)");
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.boxes().size(), 1);
        QVERIFY(f->responder.last().text.contains("8"));
        QCOMPARE(boxes(), QStringList({"8", "1", "May", "2025", "10", "2000"}));
        QCOMPARE(modeMismatch("ADD"), QString());
        // No answer is queued this time, and the count of boxes staying at 1 shows that the second
        // try went through in silence.
        f->click("CmdSave");
        QCOMPARE(f->responder.boxes().size(), 1);
        QCOMPARE(stored().last(), QStringList({"8", "5", "May", "2025", "10", "2000"}));
        QCOMPARE(modeMismatch(""), QString());
    }

    // The default mode empties the hidden number, so a salary just added has no pay slip.
    void printAfterAdding()
    {
        testing::ClosePreviews closeAfter;
        QVERIFY(open());
        f->click("cmdAdd");
        fill(FirstAsha, "May", "2025", "10");
        f->click("CmdSave");
        // Confirms that the salary really was stored, so the refusal to print comes from the
        // emptied number and not from a failed save.
        QCOMPARE(stored().size(), 4);
        f->responder.expect(MsgAnswer::Ok);
        f->click("Command1");
        QCOMPARE(plainBoxesMismatch({"First search the details "}), QString());
        QVERIFY(testing::shownPreviews().isEmpty());
        QVERIFY(f->window());
    }

    // After a hand-back the pay slip of that salary is shown and the window closes.
    void printAfterHandBack()
    {
        testing::ClosePreviews closeAfter;
        QPointer<QWidget> w = open();
        QVERIFY(w);
        handBack(secondAsha());
        f->click("Command1");
        // The window closes itself after printing; without delivering the deletion here the
        // guarded pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f->responder.boxes().isEmpty());
        QVERIFY(w.isNull());
        QVERIFY(f->main.window()->findChild<QMdiArea *>()->subWindowList().isEmpty());
        const QList<reports::ReportPreview *> shown = testing::shownPreviews();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->windowTitle(), QStringLiteral("DataReport13"));
        // "Helper" and "200" are not part of the record handed back, so the slip has to read them
        // from the worker's kind of work in the database.
        const QStringList texts = shown.first()->document().page(0).texts();
        for (const char *text : {"Asha", "Helper", "March", "2025", "20", "4100", "200"})
            QVERIFY2(texts.contains(text), text);
    }

    // A pay slip that cannot be read is reported; the window stays open as it was.
    void printFailureKeepsTheWindow()
    {
        testing::ClosePreviews closeAfter;
        QPointer<QWidget> w = open();
        handBack(secondAsha());
        // Takes away the table with the kind of work and the wage, which makes reading the slip
        // fail while the salary and the worker are still there.
        f->folder.db().execute("DROP TABLE Worker_Type");
        f->responder.expect(MsgAnswer::Ok);
        f->click("Command1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f->responder.boxes().size(), 1);
        QVERIFY(w);
        QVERIFY(testing::shownPreviews().isEmpty());
        QCOMPARE(hidden(), QStringLiteral("6"));
    }

    // The hand-back writes its fields in order: the days' change computes the pay with
    // the worker just chosen, then the stored total replaces it.
    void handBackWritesInOrder()
    {
        QVERIFY(open());
        QStringList log;
        // Builds one logging slot for each box. The name is captured by value because the slot
        // outlives this call, the log by reference so that all slots write into the same list.
        const auto note = [&log](const QString &name) {
            return [&log, name](const QString &text) { log << name + "=" + text; };
        };
        // Connected after the window has opened, so the window's own handlers were connected
        // earlier, and Qt calls slots in the order they were connected.
        connect(f->control<QLineEdit>("txtSalaryId"), &QLineEdit::textChanged, note("id"));
        connect(combo("CboWorkerName"), &QComboBox::currentTextChanged, note("worker"));
        connect(f->control<QLineEdit>("TxtWorkDays"), &QLineEdit::textChanged, note("days"));
        connect(f->control<QLineEdit>("TxtTotalPay"), &QLineEdit::textChanged, note("total"));
        connect(combo("CboMonth"), &QComboBox::editTextChanged, note("month"));
        connect(combo("CboYear"), &QComboBox::editTextChanged, note("year"));
        // Compared again at the end, because moving the focus during a hand-back could run the
        // checks of the year box.
        const QString focusBefore = f->focused();
        // The expected log is 20 * 200 = 4000 first and the stored 4100 after it. If the total
        // were written before the days, the computed 4000 would replace it; if the worker came
        // after the days, there would be no wage to compute with.
        handBack(secondAsha());
        // The window's own handler of the days' change runs before this log's.
        QCOMPARE(log, QStringList({"id=6", "worker=Asha", "total=4000", "days=20", "total=4100",
                                   "month=March", "year=2025"}));
        // The focus stays where it was.
        QCOMPARE(f->focused(), focusBefore);
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // The hand-back chooses the entry carrying the salary's worker number, whatever the
    // name handed with it.
    void handBack_data()
    {
        QTest::addColumn<QString>("mode"); // the button pressed first, or none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("workerId");
        QTest::addColumn<int>("worker");
        QTest::newRow("default mode, second of two namesakes") << ""
                                                               << "Asha"
                                                               << "5" << int(SecondAsha);
        QTest::newRow("first of two namesakes") << ""
                                                << "Asha"
                                                << "3" << int(FirstAsha);
        // The name would match two entries, yet nothing is chosen, because no worker has number 4.
        // Falling back on the name could pick the wrong Asha.
        QTest::newRow("number no worker has") << ""
                                              << "Asha"
                                              << "4" << int(NoWorker);
        QTest::newRow("name other than the worker's") << ""
                                                      << " Ravi"
                                                      << "5" << int(SecondAsha);
        QTest::newRow("no number") << ""
                                   << "Ravi"
                                   << "" << int(NoWorker);
        QTest::newRow("add mode") << "ADD"
                                  << "Asha"
                                  << "5" << int(SecondAsha);
        QTest::newRow("delete mode") << "Delete"
                                     << "Ravi"
                                     << "8" << int(RaviWithoutWage);
    }
    void handBack()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(QString, workerId);
        QFETCH(int, worker);
        QVERIFY(open());
        if (mode == "ADD")
            f->click("cmdAdd");
        else if (mode == "Delete")
            f->click("cmdDelete");
        // Number 7 with "Onam" 2024 is not in the table, so the boxes show that the record is
        // written as handed over, without being looked up or checked against the stored salaries.
        handBack({"7", name, "20", "4100", "Onam", "2024", workerId});
        QCOMPARE(boxes(),
                 QStringList({"7", QString::number(worker), "Onam", "2024", "20", "4100"}));
        // Only in the default mode does the hand-back change a button, turning Cancel on; in add
        // and delete mode it is on already.
        QCOMPARE(modeMismatch(mode, false, mode.isEmpty() ? 1 : -1), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // Handed back into delete mode, the salary is deleted by Save and Yes.
    void handBackThenDelete()
    {
        QVERIFY(open());
        f->click("cmdDelete");
        handBack(secondAsha());
        // The worker list has no lookup on leaving, so the number deleted is the one from the
        // hand-back.
        f->control("CboWorkerName")->setFocus();
        f->responder.expect(MsgAnswer::Yes);
        accessKey(Qt::Key_D);
        QCOMPARE(f->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(stored(), (QList<QStringList>{kSalaries[0], kSalaries[1]}));
        QCOMPARE(modeMismatch(""), QString());
    }

    // Through the real search window: in delete mode, Search, pick the second Asha's
    // March salary, Back, then from the worker list Tab through the month and year boxes
    // changing nothing. The year box's lookup keeps that worker's salary, and Alt+D, Yes deletes
    // it alone, not the first Asha's salary of the same month.
    void namesakeSalaryDeletedThroughTheSearch()
    {
        core::WindowRegistry::registerWindow(kSearch, core::WindowRegistry::Placement::TopLevel,
                                             [] { return new reports::FrmSearch; });
        QPointer<QWidget> salary = open();
        QVERIFY(salary);
        QVERIFY(QApplication::focusWidget());
        accessKey(Qt::Key_D);
        QCOMPARE(modeMismatch("Delete", true), QString());
        // The same letter belongs to Save and Search, but in delete mode Save reads "&Delete", so
        // Alt+S opens the search.
        accessKey(Qt::Key_S);
        QPointer<QWidget> search = platform::WindowTracker::find(kSearch);
        QVERIFY(search);
        // Access keys go to the widget with the focus, and the search window has one only after it
        // has become active.
        QVERIFY(QTest::qWaitForWindowActive(search));
        // Makes the search window the fixture's current one, so that the list helpers below look
        // there; the salary window is adopted again once the search is closed.
        f->adopt(search);
        QVERIFY(QApplication::focusWidget());
        accessKey(Qt::Key_S);
        // The last column is the worker number. Rows 1 and 6 agree in name, month and year, so
        // that column is what tells the two March salaries apart on the way back.
        QCOMPARE(f->rows("LstSearch"),
                 (QList<QStringList>{{"1", "Asha", "March", "2025", "26", "3950", "3"},
                                     {"4", "Asha", "April", "2025", "10", "1500", "3"},
                                     {"6", "Asha", "March", "2025", "20", "4100", "5"}}));
        f->clickRow("LstSearch", 2);
        accessKey(Qt::Key_B);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!search);
        f->adopt(salary);
        // Activation passes back to the main window asynchronously once the search window is gone,
        // so this waits for it rather than comparing once.
        QTRY_COMPARE(QApplication::activeWindow(), f->main.window());
        QCOMPARE(boxes(), QStringList({"6", "1", "March", "2025", "20", "4100"}));

        // Delete greyed out Add, which had the focus: the focus went to the worker list,
        // the first input; Tab goes on through the boxes.
        QCOMPARE(f->focused(), QStringLiteral("CboWorkerName"));
        // Passing through the year box runs the lookup again. Days and total are skipped because
        // they are disabled in delete mode.
        for (const char *next : {"CboMonth", "CboYear", "CmdSave"}) {
            f->tab();
            QCOMPARE(f->focused(), QString::fromLatin1(next));
        }
        // A lookup by name instead of worker number could have ended at salary 1, the first Asha's
        // for the same month.
        QCOMPARE(boxes(), QStringList({"6", "1", "March", "2025", "20", "4100"}));
        f->responder.expect(MsgAnswer::Yes);
        accessKey(Qt::Key_D);
        QCOMPARE(f->responder.texts(), QStringList{kDeleteQuestion});
        QCOMPARE(stored(), (QList<QStringList>{kSalaries[0], kSalaries[1]}));
        QCOMPARE(modeMismatch("", true), QString());
    }

    // The worker window's "&Salary" brings the open salary window forward with its data
    // and closes nothing; the menu command opens it afresh.
    void salaryButtonBringsItForward()
    {
        QWidget *workers = f->open(kWorkerMenu);
        QVERIFY(workers);
        // Activates the worker window before clicking, since after the first press the salary
        // window lies in front of it. The salary window is then looked up by name, which gives the
        // same object if it was only brought forward.
        const auto press = [&] {
            f->main.window()->findChild<QMdiArea *>()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow *>(workers->parentWidget()));
            auto *button = workers->findChild<QAbstractButton *>("CmdSalary");
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            return qobject_cast<payroll::FrmWorkerSalary *>(
                platform::WindowTracker::find("FrmWorkerSalary"));
        };
        QPointer<payroll::FrmWorkerSalary> first = press();
        QVERIFY(first);
        QVERIFY(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        // The controls are reached through this pointer, because the fixture's current window is
        // the worker window here.
        first->findChild<QAbstractButton *>("cmdAdd")->click();
        first->findChild<QLineEdit *>("TxtWorkDays")->setText("5");
        // The same object as before: a window closed and opened anew would have lost the add mode
        // and the 5 typed into it.
        QCOMPARE(press(), first.data());
        QCOMPARE(f->main.window()->findChild<QMdiArea *>()->activeSubWindow()->widget(),
                 first.data());
        QCOMPARE(first->mode(), QStringLiteral("ADD"));
        QCOMPARE(first->findChild<QLineEdit *>("TxtWorkDays")->text(), QStringLiteral("5"));
        QVERIFY(platform::WindowTracker::find("FrmWorkerDetails"));
        QCOMPARE(f->main.window()->findChild<QMdiArea *>()->subWindowList().size(), 2);

        // The menu command closes both open windows, which is why a single sub-window is left at
        // the end, with a new salary window in its default mode.
        QVERIFY(open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(modeMismatch(""), QString());
        QCOMPARE(f->main.window()->findChild<QMdiArea *>()->subWindowList().size(), 1);
        QVERIFY(f->responder.boxes().isEmpty());
    }
};

// Supplies main() with an application object, which widgets need, and runs the private slots as
// cases. The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestSalary)
#include "tst_salary.moc"
