// The salary window's Save and Delete over a disk that fails at each point in turn: the
// window says so naming the file and stays in its mode with what it shows, the file
// keeps its rows, and the Save or Delete that gets through stores exactly its change.
#include "payroll/FrmWorkerSalary.h"
#include "support/FaultRun.h"
#include "support/FaultVfs.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QtTest>

namespace {
const QStringList kMenu{QStringLiteral("&Transaction"), QStringLiteral("Worker Sa&lary")};
// Sorted by key, so rows compare position by position: the row with the highest SalaryId is always
// last, which the delete and add cases below both rely on.
const char *const kStored = "SELECT SalaryId, WorkerId, PayMonth, PayYear, WorkingDays, TotalPay "
                            "FROM WorkerSalary ORDER BY SalaryId";
} // namespace

class TestSalaryFaults : public QObject
{
    Q_OBJECT
private slots:
    void overAFailingDisk_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("deleting");
        // Each fault kind yields two rows, one per branch of the test. The enum travels as an int
        // because the column is one, and is cast back to Call before the run.
        for (const auto &[name, call, code] : testing::FaultVfs::kinds()) {
            QTest::addRow("%s, new salary saved", name) << int(call) << code << false;
            QTest::addRow("%s, salary deleted", name) << int(call) << code << true;
        }
    }
    void overAFailingDisk()
    {
        QFETCH(int, call);
        QFETCH(int, code);
        QFETCH(bool, deleting);
        // Made before the fixture, so that every connection of the program goes through it.
        testing::FaultVfs vfs;
        testing::WindowFixture f;
        core::Db &db = f.folder.db();
        db.execute("INSERT INTO Worker_Type VALUES (1, 'Cook', 150), (2, 'Helper', 200)");
        db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (4, 'Ravi', 1), "
                   "(2, 'Asha', 2)");
        // Inserted out of key order on purpose of the query: it reads them back as 3, 7, 9. The
        // highest key is 9, so a new salary is offered 10.
        db.execute("INSERT INTO WorkerSalary VALUES (7, 4, 'March', '2025', 26, 3900), "
                   "(3, 2, 'March', '2025', 20, 4100), (9, 4, 'April', '2025', 10, 1500)");
        // Taken before any fault is armed, then changed below by the one row the successful
        // attempt should add or remove.
        QList<QStringList> expected = testing::storedRows(db, kStored);
        QVERIFY(f.open(kMenu));
        auto *window = qobject_cast<payroll::FrmWorkerSalary *>(f.window());
        QVERIFY(window);
        auto *workers = f.control<QComboBox>("CboWorkerName");
        // Worker entries in key order: 0 Asha (2), 1 Ravi (4).
        if (deleting) {
            // Delete mode has to be entered first; worker, month and year together then pick the
            // salary, and CmdSave carries the deletion out.
            f.click("cmdDelete");
            workers->setCurrentIndex(1);
            f.control<QComboBox>("CboMonth")->setEditText("April");
            f.control<QComboBox>("CboYear")->setEditText("2025");
            f.control("CboYear")->setFocus(Qt::OtherFocusReason);
            f.tab(); // the year box's lookup finds salary 9
            QCOMPARE(f.text("txtSalaryId"), QStringLiteral("9"));
            // Salary 9 is the last row in key order, so dropping the last entry leaves 3 and 7.
            expected.removeLast();
        } else {
            f.click("cmdAdd");
            QCOMPARE(f.text("txtSalaryId"), QStringLiteral("10"));
            workers->setCurrentIndex(0);
            f.control<QComboBox>("CboMonth")->setEditText("April");
            f.control<QComboBox>("CboYear")->setEditText("2025");
            f.type("TxtWorkDays", "12");
            // Moving the focus on from the days box is what brings up the total: Asha is a Helper
            // at 200, so 12 days give 2400.
            f.control("TxtTotalPay")->setFocus(Qt::OtherFocusReason);
            QCOMPARE(f.text("TxtTotalPay"), QStringLiteral("2400"));
            expected << QStringList{"10", "2", "April", "2025", "12", "2400"};
        }
        // No box may have appeared during the preparation, so whatever the responder records from
        // here on comes from a press of CmdSave.
        QVERIFY(f.responder.boxes().isEmpty());
        const QString mode = window->mode();
        const QStringList shown{f.text("txtSalaryId"), workers->currentText(),
                                f.text("CboMonth"),    f.text("CboYear"),
                                f.text("TxtWorkDays"), f.text("TxtTotalPay")};
        const QString path = f.folder.databasePath();
        QStringList wrong;
        // One attempt, repeated by the fault run: true once the change got through, false after a
        // failure. Problems are gathered in wrong because the QtTest macros return without a
        // value, which a lambda returning bool cannot do.
        const auto press = [&] {
            const qsizetype before = f.responder.boxes().size();
            // A failed attempt may end before it has used its answers. Clearing them keeps the
            // next attempt's answers in step with its boxes: Yes to the deletion question, then
            // Ok.
            f.responder.dropPending();
            if (deleting)
                f.responder.expect(platform::MsgAnswer::Yes);
            f.responder.expect(platform::MsgAnswer::Ok);
            f.click("CmdSave");
            // An empty mode means the window has finished the Save or Delete; after a failure it
            // must still hold the mode it had.
            if (window->mode().isEmpty())
                return true;
            // Only this attempt's boxes count. The last one is examined because a deletion may
            // show its Yes/No question before the failure message.
            const QList<platform::MsgRecord> boxes = f.responder.boxes().mid(before);
            if (boxes.isEmpty() || !boxes.last().text.contains(path) ||
                boxes.last().buttons != platform::MsgButtons::Ok)
                wrong << QStringLiteral("a failure shown as ") + f.responder.texts().join(" | ");
            const QStringList now{f.text("txtSalaryId"), workers->currentText(),
                                  f.text("CboMonth"),    f.text("CboYear"),
                                  f.text("TxtWorkDays"), f.text("TxtTotalPay")};
            if (window->mode() != mode || now != shown)
                wrong << QStringLiteral("after a failure: mode %1, boxes %2")
                             .arg(window->mode(), now.join('|'));
            return false;
        };
        const testing::FaultRunOutcome outcome =
            testing::runUnderFaults(vfs, path, testing::FaultVfs::Call(call), code, press);
        QCOMPARE(testing::runMismatch(outcome, wrong), QString());
        // Read after failures and success together, so a row half stored or stored twice by an
        // earlier failed attempt would show up here.
        QCOMPARE(testing::storedRows(db, kStored), expected);
    }
};

QTEST_MAIN(TestSalaryFaults)
#include "tst_salaryfaults.moc"
