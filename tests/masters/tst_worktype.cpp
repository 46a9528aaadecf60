// The kinds-of-work window, opened through the main window's menu against a fresh database.
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "masters/FrmWorkType.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "support/MasterWindowTestBase.h"

#include <QLabel>
#include <QtTest>

using platform::MsgAnswer;
using testing::kDeleteInUse;
using testing::kDeleteQuestion;
using testing::kDeleteRowGone;

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("WorkerType")};
const QString kList = QStringLiteral("LstWorkerType");
const QString kSelect = QStringLiteral("Plz Select an Item From the List");
// Ordered by number, so expected rows can be written down without regard to the order of
// insertion. The typeof column tells a wage stored as the integer 350 from one stored as the text
// "350", which would look the same once read back as strings.
const char *const kStored =
    "SELECT WorkerTypeId, WorkerType, PayPerDay, typeof(PayPerDay) FROM Worker_Type "
    "ORDER BY WorkerTypeId";
} // namespace

// Tests that need rows put them in the table before open(), because the list is filled on opening.
// The checks reached through c return a text that is empty when all is as expected, so comparing
// with QString() makes a failure print what differed. A function ending in _data supplies the rows
// for the test of the same name.
class TestWorkType : public testing::MasterWindowTestBase
{
    Q_OBJECT
public:
    // No key box: the number of the kind of work is never shown.
    TestWorkType() : MasterWindowTestBase(kMenu, {QString(), {"TxtWorkType", "TxtPayPerHr"}, kList})
    {
    }

private:
    // Asks the window itself, since no control shows the number. An empty result means nothing has
    // been picked; a missing or different window gives a text that can match neither that nor a
    // number, so such a comparison fails instead of passing by chance.
    QString typeId() const
    {
        auto *window = qobject_cast<masters::FrmWorkType *>(f->window());
        return window ? window->typeId() : QStringLiteral("<no window>");
    }
    // Writes straight to the table, past the window's own checks, which lets a test store names
    // with blanks around them or the number 0. The values go in by position, so their order has to
    // follow the table's columns.
    void addType(int id, const QString &name, int pay)
    {
        f->folder.db().execute("INSERT INTO Worker_Type VALUES (?, ?, ?)", {id, name, pay});
    }
    // Only the link to a kind of work matters here, so every worker is called W. The kind need not
    // exist: deleting() stores a worker of kind 9 when there is none.
    void addWorker(int id, int typeId)
    {
        f->folder.db().execute(
            "INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (?, 'W', ?)", {id, typeId});
    }
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }
    QStringList storedIds()
    {
        QStringList ids;
        // The number is the first column of kStored; moving it there would change what this
        // returns.
        for (const QStringList &row : stored())
            ids << row.first();
        return ids;
    }
    // A control's place in the window.
    QRect at(const QString &name) const
    {
        QWidget *w = f->control(name);
        // Mapped to the window's coordinates, so that controls can be compared whatever their
        // direct parents are.
        return w ? QRect(w->mapTo(f->window(), QPoint()), w->size()) : QRect();
    }

private slots:
    void controls_data()
    {
        controlColumns();
        QTest::newRow("TxtWorkType") << "TxtWorkType"
                                     << "Type Of Work"
                                     << "Enter type Of Work" << 20;
        // The closing 4 agrees with typing_data, where 123456 typed into this box leaves 1234.
        QTest::newRow("TxtPayPerHr") << "TxtPayPerHr"
                                     << "Pay Per Day"
                                     << "Enter PayPerDay" << 4;
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "&Add"
                                << "Click to add a Record" << 0;
        QTest::newRow("CmdSave") << "CmdSave"
                                 << "&Save"
                                 << "Click to save a record" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate"
                                   << "&Update"
                                   << "Click to Update a Record" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel"
                                   << "C&ancel"
                                   << "Click to Cancel a Record" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete"
                                   << "&Delete"
                                   << "Click to delete a Record" << 0;
    }
    void layout()
    {
        QWidget *window = open();
        QVERIFY(window);
        QCOMPARE(c->windowMismatch("FrmWorkType", "WorkType", "WorkerType Details "), QString());
        // The two boxes side by side at the top, "Rs" after the wage; the buttons in
        // one row below them, Add to Delete; the list below the buttons.
        const QRect name = at("TxtWorkType"), pay = at("TxtPayPerHr");
        QCOMPARE(name.y(), pay.y());
        QVERIFY(name.right() < pay.left());
        // The label is looked for by its text, and the QVERIFY after the loop ends the test before
        // a null pointer could be used.
        QLabel *rs = nullptr;
        for (auto *label : window->findChildren<QLabel *>())
            if (label->text() == QLatin1String("Rs"))
                rs = label;
        QVERIFY(rs);
        QVERIFY(rs->mapTo(window, QPoint()).x() > pay.right());
        QCOMPARE(c->buttonsMismatch(Qt::Horizontal), QString());
        QVERIFY(at("cmdAdd").top() > name.bottom());
        QVERIFY(at(kList).top() > at("cmdAdd").bottom());
    }

    void opening()
    {
        // Number 7 goes in before number 2, so a list in order of insertion would show Helper
        // first and fail.
        addType(7, "  Helper ", 200);
        addType(2, "Cook", 350);
        QVERIFY(open());
        // In key order, trimmed, the number not shown; the first row selected.
        QCOMPARE(
            c->listMismatch({"Type Of Work", "Pay Per Hr"}, {{"Cook", "350"}, {"Helper", "200"}}),
            QString());
        QCOMPARE(c->modeTableMismatch(""), QString());
        // The row selected on opening does not count as a pick: the boxes stay empty and there is
        // no number until a row is clicked.
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(typeId(), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void emptyTable()
    {
        QVERIFY(open());
        QVERIFY(f->rows(kList).isEmpty());
        // Row -1 stands for a click that hits no row; it must leave the boxes as empty as they
        // were.
        f->clickRow(kList, -1);
        QCOMPARE(c->boxTexts(), c->noTexts());

        QCOMPARE(c->pressUpdateRefused(kSelect), QString());

        // Delete before any pick does nothing and says nothing.
        QCOMPARE(c->pressDelete({}, MsgAnswer::Ok), QString());
        QCOMPARE(c->enablingMismatch(false), QString());

        // Add proposes no number.
        f->click("cmdAdd");
        QCOMPARE(c->modeTableMismatch("ADD"), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(f->focused(), QStringLiteral("TxtWorkType"));
        // The one box is the refusal of Update above; neither Delete nor Add has brought up
        // another.
        QCOMPARE(f->responder.boxes().size(), 1);
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pay");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With both boxes empty the message is about the name, which fixes the order of the
        // checks: name first, then wage.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "Plz Enter WorkerType"
                                 << "TxtWorkType";
        QTest::newRow("no name") << ""
                                 << "300"
                                 << "Plz Enter WorkerType"
                                 << "TxtWorkType";
        QTest::newRow("no wage") << "Cook"
                                 << ""
                                 << "Plz Enter Daily Wages"
                                 << "TxtPayPerHr";
    }
    void saveChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, pay);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // The wage is set before the name is typed, so that the name box is the one holding the
        // focus when Save is pressed.
        f->setText("TxtPayPerHr", pay);
        // Save pressed from the name box: the window has no leave checks, so Save's own
        // check speaks.
        f->type("TxtWorkType", name);
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        // A refused Save must leave the table without a new row.
        QVERIFY(stored().isEmpty());
    }

    // The number is taken at Save, from the table as it is then.
    void addTakesTheNumberAtSave()
    {
        // The largest number is 3 when Add is pressed and 8 by the time of Save, so the new row
        // must get 9. A number taken at Add would have been 4.
        addType(3, "Cook", 350);
        QVERIFY(open());
        f->click("cmdAdd");
        f->type("TxtWorkType", "Cook No.2, (night)!");
        f->tab();
        QCOMPARE(f->focused(), QStringLiteral("TxtPayPerHr"));
        // Sent key by key to the focused box: the letter and the point are dropped and 4, 5 and 0
        // remain, giving 450.
        QTest::keyClicks(QApplication::focusWidget(), "4a5.0");
        QCOMPARE(f->text("TxtPayPerHr"), QStringLiteral("450"));
        addType(8, "Other", 100); // another row meanwhile
        f->click("CmdSave");

        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored(), QList<QStringList>({{"3", "Cook", "350", "integer"},
                                               {"8", "Other", "100", "integer"},
                                               {"9", "Cook No.2, (night)!", "450", "integer"}}));
        // "Other" was added behind the window's back and still appears, so Save must have filled
        // the list again from the table.
        QCOMPARE(f->rows(kList),
                 QList<QStringList>(
                     {{"Cook", "350"}, {"Other", "100"}, {"Cook No.2, (night)!", "450"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        // Saving a new row does not count as picking it: the number 9 is not kept, unlike the
        // number of a picked row saved through Update.
        QCOMPARE(typeId(), QString());
    }

    // The next number is the largest plus one. From 32767 that gives 32768, which is still
    // accepted; from 32768 it would be 32769, and Save refuses.
    void noFurtherNumber_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("given"); // "" when none can be given
        QTest::newRow("32767") << 32767 << "32768";
        QTest::newRow("32768") << 32768 << "";
    }
    void noFurtherNumber()
    {
        QFETCH(int, largest);
        QFETCH(QString, given);
        addType(largest, "Cook", 350);
        QVERIFY(open());
        // Add itself asks for no number.
        f->click("cmdAdd");
        QCOMPARE(c->modeTableMismatch("ADD"), QString());
        f->type("TxtWorkType", "Helper");
        f->setText("TxtPayPerHr", "200");
        // The answer has to be queued before the click, because the message comes up while Save is
        // still running.
        if (given.isEmpty())
            f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        if (given.isEmpty()) {
            QCOMPARE(f->responder.texts(), QStringList{core::noFurtherNumberMessage()});
            QCOMPARE(f->responder.last().title, core::programTitle());
            // After the refusal the window stays in ADD with the typed texts in place, so nothing
            // entered is lost.
            QCOMPARE(c->modeTableMismatch("ADD"), QString());
            // The first text belongs to the key box, which this window lacks, so it is empty; the
            // name and the wage follow.
            QCOMPARE(c->boxTexts(), QStringList({QString(), "Helper", "200"}));
            QCOMPARE(stored().size(), 1);
        } else {
            QVERIFY(f->responder.boxes().isEmpty());
            // Rows come in order of number and the new number is the largest, so the new row is
            // the last.
            QCOMPARE(stored().last().first(), given);
            QCOMPARE(c->modeTableMismatch(""), QString());
        }
    }

    // A pick looks the kind of work up by the list's trimmed name; Update writes the
    // row found, and nothing when none is found.
    void pickAndUpdate_data()
    {
        // The index in the list, counted from 0. The rows are numbered 0 to 4 and listed in that
        // order, so here the index equals the stored number of the clicked row.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typeId");
        // Empty in all four cases: each of these updates goes through without a message box.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<QStringList>>("after");
        // This row stays unchanged in each expected result, so an update that fell back to number
        // 0 would show up as a changed wage.
        const QStringList zero{"0", "Zero", "10", "integer"}; // a number the program never gives
        const QStringList cook1{"1", "Cook", "300", "integer"};
        const QStringList cook2{"2", "Cook", "320", "integer"};
        const QStringList helper{"3", "Helper", "200", "integer"};
        const QStringList driver{"4", " Driver ", "250", "integer"};
        // Takes the row by value, so cook1 and helper themselves keep their old wages for the
        // other cases. Index 2 is PayPerDay in kStored.
        const auto edited = [](QStringList row) {
            row[2] = "999";
            return row;
        };
        QTest::newRow("a name of its own")
            << 3 << "3" << QStringList()
            << QList<QStringList>{zero, cook1, cook2, edited(helper), driver};
        QTest::newRow("first of two with one name")
            << 1 << "1" << QStringList()
            << QList<QStringList>{zero, edited(cook1), cook2, helper, driver};
        // The click lands on the Cook with 320, but the name leads to number 1. Its wage goes from
        // 300 to 999, while number 2 keeps 320.
        QTest::newRow("second of two with one name resolves to the first")
            << 2 << "1" << QStringList()
            << QList<QStringList>{zero, edited(cook1), cook2, helper, driver};
        // Found by its name trimmed of blanks; the edit writes the trimmed name back.
        QTest::newRow("name stored with blanks is found")
            << 4 << "4" << QStringList()
            << QList<QStringList>{zero, cook1, cook2, helper, {"4", "Driver", "999", "integer"}};
    }
    void pickAndUpdate()
    {
        QFETCH(int, row);
        QFETCH(QString, typeId);
        QFETCH(QStringList, messages);
        QFETCH(QList<QStringList>, after);
        addType(0, "Zero", 10);
        addType(1, "Cook", 300);
        addType(2, "Cook", 320);
        addType(3, "Helper", 200);
        addType(4, " Driver ", 250);
        QVERIFY(open());
        // An earlier pick's number is not kept by a later one.
        f->clickRow(kList, 3);
        // The fetched typeId hides the method of that name, hence this->.
        QCOMPARE(this->typeId(), QStringLiteral("3"));

        f->clickRow(kList, row);
        // The boxes show the clicked row's own texts even when the number belongs to a namesake: a
        // click on the second Cook shows 320 with number 1. The empty key text is skipped by
        // mid(1).
        QCOMPARE(c->boxTexts().mid(1), f->rows(kList).at(row));
        QCOMPARE(this->typeId(), typeId);
        QCOMPARE(c->modeTableMismatch(""), QString());

        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("TxtWorkType"));
        f->setText("TxtPayPerHr", "999");
        for (int i = 0; i < messages.size(); ++i)
            f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.texts(), messages);
        QCOMPARE(stored(), after);
        QCOMPARE(c->modeTableMismatch(""), QString());
        QCOMPARE(c->boxTexts(), c->noTexts());
        QCOMPARE(this->typeId(), typeId); // Save keeps it
    }

    // Delete acts on the row last picked, even after the boxes have been emptied.
    void deleting_data()
    {
        QTest::addColumn<int>("row");        // -1: no pick
        QTest::addColumn<QString>("before"); // what is done between the pick and Delete
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<bool>("emptied");
        const int yes = int(MsgAnswer::Yes), no = int(MsgAnswer::No);
        // No question is asked without a pick, so the Yes is not used and all five rows stay.
        QTest::newRow("before any pick")
            << -1 << "" << yes << QStringList() << QStringList{"1", "2", "3", "4", "5"} << true;
        QTest::newRow("picked, Yes") << 2 << "" << yes << QStringList{kDeleteQuestion}
                                     << QStringList{"1", "2", "4", "5"} << true;
        // Answering No keeps the row but still empties the boxes.
        QTest::newRow("picked, No") << 2 << "" << no << QStringList{kDeleteQuestion}
                                    << QStringList{"1", "2", "3", "4", "5"} << true;
        QTest::newRow("picked then Cancel, Yes")
            << 2 << "cancel" << yes << QStringList{kDeleteQuestion}
            << QStringList{"1", "2", "4", "5"} << true;
        QTest::newRow("picked then saved, Yes")
            << 2 << "save" << yes << QStringList{kDeleteQuestion} << QStringList{"1", "2", "4", "5"}
            << true;
        // Index 1 is the second Cook, number 2, yet number 1 is the row that goes.
        QTest::newRow("second of one name deletes the first")
            << 1 << "" << yes << QStringList{kDeleteQuestion} << QStringList{"2", "3", "4", "5"}
            << true;
        QTest::newRow("name stored with blanks") << 3 << "" << yes << QStringList{kDeleteQuestion}
                                                 << QStringList{"1", "2", "3", "5"} << true;
        // The refusal replaces the question. It is also the one case in which the boxes keep their
        // texts.
        QTest::newRow("a worker has it") << 4 << "" << yes << QStringList{kDeleteInUse}
                                         << QStringList{"1", "2", "3", "4", "5"} << false;
        // The number outlives the first Delete, so the second one asks again and only after the
        // Yes reports that the row is gone.
        QTest::newRow("deleted already, Yes")
            << 2 << "delete" << yes << QStringList{kDeleteQuestion, kDeleteRowGone}
            << QStringList{"1", "2", "4", "5"} << true;
    }
    void deleting()
    {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, remaining);
        QFETCH(bool, emptied);
        addType(1, "Cook", 300);
        addType(2, "Cook", 320);
        addType(3, "Helper", 200);
        addType(4, " Driver ", 250);
        addType(5, "Waiter", 150);
        // Number 1 can still be deleted with this worker present, which shows that the in-use
        // check goes by number and not by the name Cook.
        addWorker(1, 2); // the second "Cook", which no pick can name
        addWorker(2, 5);
        addWorker(3, 9); // a worker of no kind of work that exists
        QVERIFY(open());
        if (row >= 0)
            f->clickRow(kList, row);
        const QString picked = typeId();
        if (before == QLatin1String("cancel")) {
            f->click("cmdUpdate");
            f->click("cmdCancel");
        } else if (before == QLatin1String("save")) {
            f->click("cmdUpdate");
            f->click("CmdSave");
        } else if (before == QLatin1String("delete")) {
            QCOMPARE(c->pressDelete({kDeleteQuestion}, MsgAnswer::Yes), QString());
        }
        const QStringList boxes = c->boxTexts();
        // The boxes are filled only when a row was picked and nothing was done since; Cancel, Save
        // and Delete each empty them.
        QCOMPARE(boxes == c->noTexts(), !before.isEmpty() || row < 0);

        QCOMPARE(c->pressDelete(messages, MsgAnswer(answer)), QString());
        QCOMPARE(storedIds(), remaining);
        QCOMPARE(c->boxTexts(), emptied ? c->noTexts() : boxes);
        QCOMPARE(typeId(), picked); // Delete keeps it
        QCOMPARE(c->modeTableMismatch(""), QString());
        // The list must agree with the table after every outcome, including No and the refusal.
        QCOMPARE(f->rows(kList).size(), remaining.size());
    }

    // Names compare without letter case: a pick of a name stored again in other letters
    // resolves to the first row of that name, which Update and Delete then act on.
    void namesakesInOtherLetters_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QList<QStringList>>("after");
        const QStringList cleaner{"4", "Cleaner", "300", "integer"};
        const QStringList lower{"9", "cleaner", "320", "integer"};
        const QStringList waiter{"2", "Waiter", "150", "integer"};
        QTest::newRow("Delete of the second")
            << 2 << true << QList<QStringList>{waiter, lower};
        // The name box holds "cleaner" from the clicked row, and Update writes it to number 4.
        // That row thus changes its letters as well as its wage, and number 9 stays as it was.
        QTest::newRow("Update of the second")
            << 2 << false
            << QList<QStringList>{waiter, {"4", "cleaner", "999", "integer"}, lower};
        QTest::newRow("Delete of the first")
            << 1 << true << QList<QStringList>{waiter, lower};
    }
    void namesakesInOtherLetters()
    {
        QFETCH(int, row);
        QFETCH(bool, deleting);
        QFETCH(QList<QStringList>, after);
        // Number 9 is stored before number 4, so resolving to 4 shows that "first" means the
        // lowest number and not the earliest insertion.
        addType(9, "cleaner", 320);
        addType(2, "Waiter", 150);
        addType(4, "Cleaner", 300);
        QVERIFY(open());
        QCOMPARE(f->rows(kList),
                 QList<QStringList>({{"Waiter", "150"}, {"Cleaner", "300"}, {"cleaner", "320"}}));
        f->clickRow(kList, row);
        // Both cases expect 4: index 1 is that row itself, and index 2 is number 9, whose name
        // leads back to it.
        QCOMPARE(typeId(), QStringLiteral("4"));
        if (deleting) {
            QCOMPARE(c->pressDelete({kDeleteQuestion}, MsgAnswer::Yes), QString());
        } else {
            f->click("cmdUpdate");
            f->setText("TxtPayPerHr", "999");
            f->click("CmdSave");
            QVERIFY(f->responder.boxes().isEmpty());
        }
        QCOMPARE(stored(), after);
    }

    void typing_data()
    {
        typingColumns();
        // The text is 20 characters long, the figure given for this box in controls_data, so it
        // must come through whole.
        QTest::newRow("name takes every key") << "TxtWorkType"
                                              << "1st-Class; Cook's #2"
                                              << "1st-Class; Cook's #2";
        QTest::newRow("wage takes digits") << "TxtPayPerHr"
                                           << "3x0-0"
                                           << "300";
        QTest::newRow("wage at most 4") << "TxtPayPerHr"
                                        << "123456"
                                        << "1234";
    }
    // Keys typed in the list pass ValidAlpha: a letter finds the row it starts, a digit
    // does nothing.
    void keysInTheList()
    {
        addType(1, "Cook", 300);
        addType(2, "9 To 5", 320);
        addType(3, "Helper", 200);
        QVERIFY(open());
        auto *list = f->control<platform::ReportList>(kList);
        list->setFocus(Qt::OtherFocusReason);
        QCOMPARE(list->selectedRow(), 0);
        // Row 1 starts with a 9, so the selection would move there if the digit were let through
        // to the search.
        QTest::keyClick(list, Qt::Key_9, Qt::NoModifier);
        QCOMPARE(list->selectedRow(), 0);
        QTest::keyClick(list, Qt::Key_H, Qt::NoModifier);
        QCOMPARE(list->selectedRow(), 2);
        QVERIFY(f->responder.boxes().isEmpty());
    }
};

// The Q_OBJECT class is defined in this .cpp file, so its moc file has to be included below;
// without it the program would not link.
QTEST_MAIN(TestWorkType)
#include "tst_worktype.moc"
