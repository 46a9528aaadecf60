// The worker window, opened through the main window's menu against a fresh database.
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "core/WindowRegistry.h"
#include "core/frmMain.h"
#include "masters/FrmWorkerDetails.h"
#include "platform/DatePicker.h"
#include "platform/MessageBox.h"
#include "support/MasterWindowTest.h"

#include <QComboBox>
#include <QtTest>

using platform::MsgAnswer;
using testing::kDeleteQuestion;

namespace {
// The captions include their ampersands and must equal the menu texts exactly.
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&Worker Details")};
const QString kList = QStringLiteral("LstWorkerDetails");
const QString kSelect = QStringLiteral("Plz Select a WorKer From The List");
// Serves both as the name looked up in the window registry and as the object name searched for
// under the main window.
const QString kSalaryWindow = QStringLiteral("FrmWorkerSalary");
// Leaves out the number box and the date picker, which the constructor adds around it. The
// position of a box here is also the position of its text in the lists given to fillIn.
const QStringList kBoxes{"TxtName", "TxtAddress", "CboWorkerType", "TxtPhone", "TxtMobile"};
// Tests pick columns by position: 5 is the storage type of Mobile, 6 the number of the kind of
// work and 7, the last, the date of joining. The kind of work comes after the phones here, unlike
// in kBoxes.
const char *const kStored =
    "SELECT WorkerId, Name, Address, Phone, Mobile, typeof(Mobile), WorkerTypeId, DateOfJoin "
    "FROM Worker ORDER BY WorkerId";
} // namespace

// Tests of the worker window, which differs from a plain master window in three ways: a pick list
// filled from Worker_Type, a date picker, and a button that opens the salary window. Rows go
// straight into the database, the window is worked through `f`, and `c` compares its state. The
// slots controls_data, typing_data and deleting_data feed tests shared through the base class.
class TestWorker : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    // The boxes are passed in the order that boxTexts() reports them: number, name, address, kind
    // of work, phone, mobile, with the date picker at the end.
    TestWorker()
        : MasterWindowTest({kMenu,
                            "Worker",
                            "WorkerId",
                            {"TxtWorkerId", kBoxes + QStringList{"DTPDateOfJoin"}, kList},
                            kSelect,
                            "No Records to delete"})
    {
    }

private:
    // A worker whose kind of work does not exist is not listed, so the kind must be there first.
    // OR IGNORE lets the base class call this several times, with every worker sharing kind 1.
    void addRow(int id) override
    {
        f->folder.db().execute("INSERT OR IGNORE INTO Worker_Type VALUES (1, 'Cook', 300)");
        addWorker(id, QStringLiteral("Worker%1").arg(id), 1);
    }
    // The third value is the pay; most tests do not depend on it and take the default.
    void addType(int id, const QString &name, int pay = 300)
    {
        f->folder.db().execute("INSERT INTO Worker_Type VALUES (?, ?, ?)", {id, name, pay});
    }
    // Address and phone are fixed in the statement. The kind of work is not checked, so a test can
    // store a worker with a kind that does not exist. QVariant() as mobile stores NULL, and
    // `joined` goes in as the text given, whatever its form.
    void addWorker(int id, const QString &name, int typeId,
                   const QString &joined = QStringLiteral("2023-05-17 14:30:05"),
                   const QVariant &mobile = QStringLiteral("9000"))
    {
        // Bound by position in the table's column order, so the mobile comes before the kind of
        // work although the parameters have them the other way round.
        f->folder.db().execute("INSERT INTO Worker VALUES (?, ?, '1 Road', '0801', ?, ?, ?)",
                               {id, name, mobile, typeId, joined});
    }
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }
    // Looked up on each call, like joined() below, so the result belongs to the window open at
    // that moment and not to one replaced since.
    QComboBox *kinds() const { return f->control<QComboBox>("CboWorkerType"); }
    platform::DatePicker *joined() const
    {
        return f->control<platform::DatePicker>("DTPDateOfJoin");
    }
    // Fills every box Save checks, choosing the kind of work at `kind`, and leaves the
    // focus in the mobile box, which has no leave check.
    void fillIn(int kind, const QStringList &texts = {"Ravi", "2 Lane", "", "0802", "98"})
    {
        // The text at the place of the pick list, index 2, is skipped; callers pass "" there to
        // keep the positions aligned.
        for (int i = 0; i < kBoxes.size(); ++i)
            if (kBoxes.at(i) != QLatin1String("CboWorkerType"))
                f->setText(kBoxes.at(i), texts.at(i));
        // -1 leaves no kind of work chosen, which is how the tests reach that refusal.
        kinds()->setCurrentIndex(kind);
        f->control("TxtMobile")->setFocus(Qt::OtherFocusReason);
    }
    // A program without the salary window: only this window is registered.
    static void registerWithoutSalaryWindow()
    {
        // clear() drops every registered window, and only the worker window goes back in. Its test
        // calls this before open(), so that the window is built while the salary window is
        // unknown.
        core::WindowRegistry::clear();
        core::WindowRegistry::registerWindow(QStringLiteral("FrmWorkerDetails"),
                                             core::WindowRegistry::Placement::Child,
                                             [] { return new masters::FrmWorkerDetails; });
    }

private slots:
    // Each row names a control, its caption, its hint and a length, which is 0 for the pick list,
    // the date picker and the buttons. Blanks count: the hint of cmdAdd is expected with the one
    // at its end.
    void controls_data()
    {
        controlColumns();
        QTest::newRow("TxtWorkerId") << "TxtWorkerId"
                                     << "Worker Id"
                                     << "" << 32767;
        QTest::newRow("TxtName") << "TxtName"
                                 << "Name"
                                 << "Enter Worker Name" << 45;
        QTest::newRow("TxtAddress") << "TxtAddress"
                                    << "Address"
                                    << "Enter Worker Address" << 200;
        QTest::newRow("CboWorkerType") << "CboWorkerType"
                                       << "Worker Type"
                                       << "Select Worker Type" << 0;
        QTest::newRow("TxtPhone") << "TxtPhone"
                                  << "Phone No."
                                  << "Enter Phone No." << 15;
        QTest::newRow("TxtMobile") << "TxtMobile"
                                   << "Phone No."
                                   << "Enter Phone no." << 15;
        QTest::newRow("DTPDateOfJoin") << "DTPDateOfJoin"
                                       << "Date Of Join"
                                       << "Enter Date Of Join" << 0;
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "&Add"
                                << "Click To Add Record " << 0;
        QTest::newRow("CmdSave") << "CmdSave"
                                 << "&Save"
                                 << "Click to Save Record" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate"
                                   << "&Update"
                                   << "Click to Update a Record" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel"
                                   << "&Cancel"
                                   << "Click to cancel a Record" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete"
                                   << "&Delete"
                                   << "Click to delete a Record" << 0;
        QTest::newRow("CmdSalary") << "CmdSalary"
                                   << "&Salary"
                                   << "Click to View Salary" << 0;
    }
    void layout()
    {
        QVERIFY(open());
        // The two blanks in "Worker  Details" are part of the expected title.
        QCOMPARE(c->windowMismatch("FrmWorkerDetails", "Worker  Details", "Worker Information"),
                 QString());
        // A pick list that cannot be edited offers only the stored kinds of work, so no unknown
        // name can be typed.
        QVERIFY(!kinds()->isEditable());
        // The boxes in the frame "Details", the buttons in a frame to its right from top
        // to bottom with "&Salary" last, the list below both.
        QCOMPARE(c->framesMismatch(Qt::Vertical, "Details"), QString());
        QWidget *salary = f->control("CmdSalary");
        // Positions are relative to the parent widget, so x and y of the two buttons can be
        // compared only because both sit in the same frame.
        QCOMPARE(salary->parentWidget(), f->control("fraButtons"));
        QCOMPARE(salary->x(), f->control("cmdDelete")->x());
        QVERIFY(salary->y() > f->control("cmdDelete")->y());
    }

    // Covers the join, the order, the trimming and the date form in one list. A time of midnight
    // is left out, so "2022-01-02 00:00:00" shows as 02/01/2022, while 14:30:05 is shown in full.
    void opening()
    {
        // Kinds and workers are both inserted out of key order, so the sorted results cannot be
        // the order of insertion.
        addType(2, " Helper ");
        addType(1, "Cook");
        addWorker(3, "  Ravi ", 1, "2023-05-17 14:30:05");
        addWorker(1, "Asha", 2, "2022-01-02 00:00:00", QVariant());
        addWorker(5, "Orphan", 9); // of no kind of work that exists: not listed
        // Taken before the window opens, because the picker starts at the current moment; the
        // comparison below allows five seconds for opening.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(open());
        // Joined with the kinds of work, in key order, trimmed, dates in the general form.
        QCOMPARE(c->listMismatch(
                     {"WorkerId", "Name", "Address", "Phone", "Mobile", "WorkerType", "DateOfJoin"},
                     {{"1", "Asha", "1 Road", "0801", "", "Helper", "02/01/2022"},
                      {"3", "Ravi", "1 Road", "0801", "9000", "Cook", "17/05/2023 14:30:05"}}),
                 QString());
        // The kinds of work as stored, in key order, none chosen.
        QCOMPARE(f->entries("CboWorkerType"), QStringList({"Cook", " Helper "}));
        // The list above shows "Helper" while the entry here keeps its blanks as " Helper ". That
        // difference decides whether a picked row finds its entry.
        QCOMPARE(kinds()->currentIndex(), -1);
        QVERIFY(qAbs(joined()->value().secsTo(now)) <= 5);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QVERIFY(c->enabled("CmdSalary")); // the salary window is part of the program
        QVERIFY(f->responder.boxes().isEmpty());
    }

    // With no kind of work the pick list is empty, so no worker can be saved.
    void noKindOfWork()
    {
        // The missing kinds of work do not block Add, which still starts a first worker. The
        // refusal comes at Save, with every other box filled.
        QVERIFY(open());
        QCOMPARE(kinds()->count(), 0);
        QCOMPARE(c->addMismatch(QStringLiteral("1")), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        fillIn(-1);
        QCOMPARE(c->pressSaveRefused("Plz Select Worker Type", "CboWorkerType"), QString());
        QVERIFY(stored().isEmpty());
    }

    // The third text is only a placeholder, because the kind of work is chosen by the index in the
    // next column: 0 is the single kind "Cook", -1 is none. With everything missing the name is
    // reported, so the first gap ends the checks.
    void saveChecks_data()
    {
        QTest::addColumn<QStringList>("texts"); // name, address, (kind), phone, mobile
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << -1 << "Plz Enter Name"
                                 << "TxtName";
        QTest::newRow("no name") << QStringList{"", "a", "", "1", ""} << 0 << "Plz Enter Name"
                                 << "TxtName";
        QTest::newRow("no address")
            << QStringList{"Ravi", "", "", "1", ""} << 0 << "Plz Enter Address"
            << "TxtAddress";
        QTest::newRow("no kind of work")
            << QStringList{"Ravi", "a", "", "1", ""} << -1 << "Plz Select Worker Type"
            << "CboWorkerType";
        // A mobile number is filled in and Save still refuses, so it does not stand in for the
        // phone number.
        QTest::newRow("no phone") << QStringList{"Ravi", "a", "", "", "98"} << 0
                                  << "Plz Enter One ContactNo."
                                  << "TxtPhone";
    }
    // Each case has one kind of work in the list, so index 0 can be chosen and -1 means that the
    // user chose none, not that there was none.
    void saveChecks()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addType(1, "Cook");
        QVERIFY(open());
        f->click("cmdAdd");
        fillIn(kind, texts);
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        QVERIFY(stored().isEmpty());
    }

    // The kind of work chosen is stored as the number of the first row of its name.
    void savingTheKindOfWork_data()
    {
        // `kind` is the index chosen in the pick list, `typeId` the number expected in the table
        // and `listed` the name the list shows afterwards.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("listed");
        QTest::newRow("a name of its own") << 2 << "3"
                                           << "Helper";
        QTest::newRow("first of two with one name") << 0 << "1"
                                                    << "Cook";
        // Index 1 is the second "Cook", kind 2 with pay 350, yet 1 is stored: Save goes from the
        // name to its number, and the first row with that name wins.
        QTest::newRow("second of two with one name stores the first") << 1 << "1"
                                                                      << "Cook";
    }
    void savingTheKindOfWork()
    {
        QFETCH(int, kind);
        QFETCH(QString, typeId);
        QFETCH(QString, listed);
        addType(1, "Cook", 300);
        addType(2, "Cook", 350);
        addType(3, "Helper", 200);
        QVERIFY(open());
        QCOMPARE(f->entries("CboWorkerType"), QStringList({"Cook", "Cook", "Helper"}));
        f->click("cmdAdd");
        fillIn(kind, {" Ravi  Kumar ", "2 Lane\nBlock 3 ", "", "0802", ""});
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        const QList<QStringList> rows = stored();
        QCOMPARE(rows.size(), 1);
        // The date in the last column is left out because it depends on when Add was pressed. The
        // other texts are stored as typed, blanks and line break included, and the empty mobile is
        // stored as text, not NULL.
        QCOMPARE(rows.first().mid(0, 7), QStringList({"1", " Ravi  Kumar ", "2 Lane\nBlock 3 ",
                                                      "0802", "", "text", typeId}));
        QCOMPARE(f->rows(kList).first().mid(0, 6),
                 QStringList({"1", "Ravi  Kumar", "2 Lane\nBlock 3", "0802", "", listed}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        // A pick chooses the first entry of the listed name.
        f->clickRow(kList, 0);
        // After the second "Cook" was saved, picking the worker selects index 0, so a kind shared
        // by name cannot be told apart in the window.
        QCOMPARE(kinds()->currentIndex(), kind == 2 ? 2 : 0);
    }

    // A kind of work removed after the window filled its list stores no worker.
    void kindOfWorkGoneMeanwhile()
    {
        addType(1, "Cook");
        QVERIFY(open());
        f->click("cmdAdd");
        fillIn(0);
        // Deleted after the pick list was filled, so the window still offers "Cook" when Save
        // looks for its number.
        f->folder.db().execute("DELETE FROM Worker_Type");
        f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(),
                 QStringList{"The Worker Type chosen no longer exists, so nothing was saved."});
        QCOMPARE(f->responder.last().title, core::programTitle());
        QVERIFY(stored().isEmpty());
        // The window stays in Add with its choice untouched, so the user can choose another kind
        // and save again.
        QCOMPARE(c->modeTableMismatch("ADD"), QString());
        QCOMPARE(kinds()->currentText(), QStringLiteral("Cook"));
    }

    // Left untouched, the date of joining is the moment Add was pressed.
    void joinsAtTheMomentOfAdd()
    {
        addType(1, "Cook");
        QVERIFY(open());
        QDateTime before = QDateTime::currentDateTime();
        // Cuts off the milliseconds, since the stored date has whole seconds. If Add came at
        // 10:00:00.700 and `before` were 10:00:00.600, the stored 10:00:00 would otherwise seem
        // too early.
        before.setTime(QTime(before.time().hour(), before.time().minute(), before.time().second()));
        f->click("cmdAdd");
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(c->enabled("DTPDateOfJoin"));
        fillIn(0);
        // Longer than one second, so that the moment of Save lies beyond `after` even once its
        // milliseconds are cut off. A shorter wait could let a date taken at Save pass the range
        // check.
        QTest::qWait(1100); // Save comes later than Add
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());

        // this-> is needed because the local variable has the same name as the method and hides it
        // already in its own initializer.
        const QDateTime stored = core::parseStoredDate(this->stored().first().last());
        QVERIFY2(stored >= before && stored <= after, qPrintable(stored.toString(Qt::ISODate)));
        const QString listed = f->rows(kList).first().last();
        QCOMPARE(listed, core::generalDate(stored));
        // At exactly midnight the general form has no time of day, so the full pattern is compared
        // only for other times.
        if (stored.time() != QTime(0, 0))
            QCOMPARE(listed, stored.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        // Saving returns to the default mode, in which the picker is disabled again.
        QVERIFY(!c->enabled("DTPDateOfJoin"));
    }

    // An edit writes back the list's texts, the date as the list showed it.
    void editWritesBackWhatTheListShows_data()
    {
        // The columns are the date as stored first, as listed, and as stored after an edit that
        // changes nothing. A date without a time comes back with one: "2023-05-17" is listed as
        // 17/05/2023 and written as 2023-05-17 00:00:00.
        QTest::addColumn<QString>("joinedAs");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("with a time of day") << "2023-05-17 14:30:05"
                                            << "17/05/2023 14:30:05"
                                            << "2023-05-17 14:30:05";
        QTest::newRow("at midnight") << "2023-05-17 00:00:00"
                                     << "17/05/2023"
                                     << "2023-05-17 00:00:00";
        QTest::newRow("a date alone") << "2023-05-17"
                                      << "17/05/2023"
                                      << "2023-05-17 00:00:00";
    }
    // Picks a worker, presses Update and saves at once. The boxes hold the trimmed texts of the
    // list, so "  Ravi " is written back as "Ravi" and the NULL mobile as an empty text.
    void editWritesBackWhatTheListShows()
    {
        QFETCH(QString, joinedAs);
        QFETCH(QString, listed);
        QFETCH(QString, storedAfter);
        addType(1, "Cook");
        addType(2, "Helper");
        addWorker(4, "  Ravi ", 2, joinedAs, QVariant());
        QVERIFY(open());
        QCOMPARE(f->rows(kList).first().last(), listed);
        f->clickRow(kList, 0);
        QCOMPARE(c->boxTexts().mid(0, 6),
                 QStringList({"4", "Ravi", "1 Road", "Helper", "0801", ""}));
        // The list gives only the name "Helper"; the pick has to find its entry, here the second
        // one.
        QCOMPARE(kinds()->currentIndex(), 1);
        QCOMPARE(joined()->value(), core::parseStoredDate(storedAfter));

        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored(), QList<QStringList>(
                               {{"4", "Ravi", "1 Road", "0801", "", "text", "2", storedAfter}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    // A kind of work stored with blanks matches no entry when a row is picked, so the
    // worker cannot be saved until one is chosen.
    void kindOfWorkStoredWithBlanks()
    {
        // The list trims this name to "Cook", while the pick list keeps " Cook ", and the two do
        // not compare equal.
        addType(1, " Cook ");
        addWorker(1, "Ravi", 1);
        QVERIFY(open());
        f->clickRow(kList, 0);
        QCOMPARE(kinds()->currentIndex(), -1);
        f->click("cmdUpdate");
        // Moves the focus to the box without a leave check, so that the message expected next is
        // the one from Save.
        f->control("TxtMobile")->setFocus(Qt::OtherFocusReason);
        const QList<QStringList> before = stored();
        QCOMPARE(c->pressSaveRefused("Plz Select Worker Type", "CboWorkerType"), QString());
        QCOMPARE(stored(), before);
        kinds()->setCurrentIndex(0);
        f->click("CmdSave");
        // The only message is the earlier refusal; the second Save went through without one.
        QCOMPARE(f->responder.boxes().size(), 1);
        // Choosing the entry itself works despite its blanks, because its text equals the stored
        // name.
        QCOMPARE(stored().first().at(6), QStringLiteral("1"));
    }

    // Blanks count as an empty name or address. For the pick list the empty content means that
    // nothing is chosen, and its wording differs from the one Save uses.
    void leaveChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("name empty") << "TxtName"
                                    << ""
                                    << "Plz Enter Name";
        QTest::newRow("name of blanks") << "TxtName"
                                        << "   "
                                        << "Plz Enter Name";
        QTest::newRow("address empty") << "TxtAddress"
                                       << ""
                                       << "Please enter Address";
        QTest::newRow("address of blanks") << "TxtAddress"
                                           << "  "
                                           << "Please enter Address";
        QTest::newRow("no kind of work") << "CboWorkerType"
                                         << ""
                                         << "Please Select Worker Type From DropDown";
    }
    void leaveChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, content);
        QFETCH(QString, message);
        // With a kind of work to choose from, the refusal is about the missing choice and not
        // about an empty list.
        addType(1, "Cook");
        QVERIFY(open());
        f->click("cmdAdd");
        const QStringList filled{"Ravi", "1 Road"};
        // Fills the boxes before the one under test. kBoxes starts at the name here, so both lists
        // share the index. `filled` has two texts, which limits the data rows to the name, the
        // address and the pick list.
        for (int i = 0; kBoxes.at(i) != box; ++i)
            f->setText(kBoxes.at(i), filled.at(i));
        f->type(box, content);
        QCOMPARE(c->leaveRefusedMismatch(box, message), QString());
        QVERIFY(stored().isEmpty());
    }

    // Each row lists statements run before worker 1 is deleted. One salary row of that worker is
    // enough to refuse; earlier salaries that were deleted, or those of another worker, do not
    // count.
    void deleting_data()
    {
        deletingColumns();
        const char *salaryOfWorker1 = "INSERT INTO WorkerSalary (SalaryId, WorkerId) VALUES (1, 1)";
        refused("a salary row exists", {salaryOfWorker1});
        // Worker 1's salaries all deleted; only another worker has one.
        allowed({salaryOfWorker1, "DELETE FROM WorkerSalary WHERE WorkerId = 1",
                 "INSERT INTO WorkerSalary (SalaryId, WorkerId) VALUES (2, 2)"});
    }

    // Delete empties the boxes and chooses no kind of work, on either answer, while the
    // date picker keeps the date of joining of the worker picked.
    void deleteKeepsTheDate_data()
    {
        // The answer travels as an int, a type that Qt Test can store in a data column without
        // registration, and is turned back into a MsgAnswer where it is used.
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(MsgAnswer::Yes);
        QTest::newRow("No") << int(MsgAnswer::No);
    }
    // The date has to differ from the current moment, or a picker that was reset could look like
    // one that was kept. 2021-03-04 09:15 is compared before and after Delete.
    void deleteKeepsTheDate()
    {
        QFETCH(int, answer);
        addType(1, "Cook");
        addWorker(1, "Ravi", 1, "2021-03-04 09:15:00");
        QVERIFY(open());
        f->clickRow(kList, 0);
        QCOMPARE(kinds()->currentIndex(), 0);
        QCOMPARE(joined()->value(), QDateTime(QDate(2021, 3, 4), QTime(9, 15)));
        QCOMPARE(c->pressDelete({kDeleteQuestion}, MsgAnswer(answer)), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(kinds()->currentIndex(), -1);
        QCOMPARE(joined()->value(), QDateTime(QDate(2021, 3, 4), QTime(9, 15)));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    // Gives the keys typed and the text that remains for the four boxes that take typing. The name
    // loses digits and punctuation but keeps its blank; the two phone boxes keep digits, so
    // "080-12x3" leaves "080123".
    void typing_data()
    {
        typingColumns();
        QTest::newRow("name") << "TxtName"
                              << "Ab1 c-d.'"
                              << "Ab cd";
        QTest::newRow("address") << "TxtAddress"
                                 << "1, Main-St."
                                 << "1, Main-St.";
        QTest::newRow("phone") << "TxtPhone"
                               << "080-12x3"
                               << "080123";
        QTest::newRow("mobile") << "TxtMobile"
                                << "9 8a7+"
                                << "987";
    }

    // "&Salary" stays disabled in every mode while the program has no salary window.
    void salaryWithoutItsWindow()
    {
        addType(1, "Cook");
        addWorker(1, "Ravi", 1);
        registerWithoutSalaryWindow();
        // Confirms the setup, so that a disabled button below is due to the missing window.
        QVERIFY(!core::WindowRegistry::isRegistered(kSalaryWindow));
        QVERIFY(open());
        QVERIFY(!c->enabled("CmdSalary"));
        // Add and Update are each entered and cancelled, because every change of mode sets the
        // buttons anew and could enable this one by mistake.
        f->click("cmdAdd");
        QVERIFY(!c->enabled("CmdSalary"));
        f->click("cmdCancel");
        QVERIFY(!c->enabled("CmdSalary"));
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QVERIFY(!c->enabled("CmdSalary"));
        f->click("cmdCancel");
        QVERIFY(!c->enabled("CmdSalary"));
    }

    // With the salary window, "&Salary" is enabled in the default mode only and shows it
    // by name, leaving this window as it is.
    void salaryShowsItsWindow()
    {
        // The counterpart of the test above: with the salary window registered, the button follows
        // the mode, disabled during Add and Update and enabled again after each Cancel.
        addType(1, "Cook");
        addWorker(1, "Ravi", 1);
        QWidget *window = open();
        QVERIFY(window);
        QVERIFY(c->enabled("CmdSalary"));
        f->click("cmdAdd");
        QVERIFY(!c->enabled("CmdSalary"));
        f->click("cmdCancel");
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QVERIFY(!c->enabled("CmdSalary"));
        f->click("cmdCancel");
        QVERIFY(c->enabled("CmdSalary"));

        f->clickRow(kList, 0);
        // Noted before the click, to show that opening the salary window does not disturb the
        // picked worker.
        const QStringList picked = c->boxTexts();
        f->click("CmdSalary");
        QVERIFY(f->main.window()->findChild<QWidget *>(kSalaryWindow));
        // Compares the pointer, so the worker window must be the same object as before and not one
        // created anew.
        QCOMPARE(f->window(), window);
        QCOMPARE(c->boxTexts(), picked);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }
};

// Provides main() with a QApplication. The moc file has to be included after the class, which is
// defined in this source file.
QTEST_MAIN(TestWorker)
#include "tst_worker.moc"
