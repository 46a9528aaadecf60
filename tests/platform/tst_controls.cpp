// The controls windows name to the platform layer: key filters, multi-line boxes,
// report-style lists, message boxes.
#include "core/Module1.h"
#include "platform/ControlSet.h"
#include "platform/DatePicker.h"
#include "platform/KeyFilter.h"
#include "platform/MessageBox.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "support/ScriptedResponder.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void keyFilterDropsTypedKeysOnly_data()
    {
        // One typed string goes to both boxes, with a separate expected text for each filter.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("numberBox");
        QTest::addColumn<QString>("nameBox");
        QTest::newRow("digits") << "0129" << "0129" << "";
        QTest::newRow("letters and space") << "Ab z" << "" << "Ab z";
        QTest::newRow("punctuation") << "-.'@" << "" << "";
        // The two filters split the same keys: "a1 b2" leaves "12" in the number box and "a b" in
        // the name box, where the space is kept.
        QTest::newRow("mixed") << "a1 b2" << "12" << "a b";
    }
    void keyFilterDropsTypedKeysOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, numberBox);
        QFETCH(QString, nameBox);
        QWidget window;
        auto *number = new QLineEdit(&window);
        auto *name = new QLineEdit(&window);
        platform::KeyFilter::install(number, core::ValidNum);
        platform::KeyFilter::install(name, core::ValidAlpha);
        // The keys are sent straight to each widget, so the window need not be shown or active.
        QTest::keyClicks(number, typed);
        QTest::keyClicks(name, typed);
        QCOMPARE(number->text(), numberBox);
        QCOMPARE(name->text(), nameBox);
    }

    void keyFilterKeepsEditingKeys()
    {
        QLineEdit box;
        platform::KeyFilter::install(&box, core::ValidNum);
        QTest::keyClicks(&box, "123");
        // Editing keys carry no digit, yet must pass the digit filter: Backspace turns "123" into
        // "12", then Home and Delete leave "2".
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("12"));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QStringLiteral("2"));
        QTest::keyClick(&box, Qt::Key_End);
        // The cursor moves from the end to before the "2", so the typed 7 lands in front and gives
        // "72". Had Left been dropped, the text would be "27".
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClicks(&box, "7");
        QCOMPARE(box.text(), QStringLiteral("72"));
    }

    void pastedAndProgramTextIsNotFiltered()
    {
        QLineEdit box;
        platform::KeyFilter::install(&box, core::ValidNum);
        // setText sends no key event, so the filter has nothing to drop and letters reach a
        // digits-only box.
        box.setText("abc");
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QGuiApplication::clipboard()->setText("x-9");
        box.clear();
        box.paste(); // what the box's own menu does
        if (QGuiApplication::clipboard()->text() == "x-9") // offscreen may have no clipboard
            QCOMPARE(box.text(), QStringLiteral("x-9"));
        // The paste shortcut typed into a filtered box is dropped.
        box.clear();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
    }

    void multiLineBoxKeepsItsLimitAndPassesTab()
    {
        QWidget window;
        auto *box = new platform::MultiLineBox(&window);
        auto *next = new QLineEdit(&window);
        // The line break counts towards the limit: 5 digits, 1 break and 4 more digits make 10, so
        // the "0" and "abc" are refused.
        box->setMaxLength(10);
        window.show();
        box->setFocus();
        // Focus is only given to a widget in an active window, and the Tab check below depends on
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(box, "12345");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "67890abc");
        QCOMPARE(box->text(), QStringLiteral("12345\n6789"));
        int changes = 0;
        // Connected after the typing, so only the setText below is counted. At least one signal is
        // asked for, since the document may report one replacement as several changes.
        connect(box, &QPlainTextEdit::textChanged, this, [&] { ++changes; });
        box->setText("set");
        QVERIFY(changes >= 1);
        // Tab must move to the next box in creation order instead of entering a tab character,
        // hence the check that the text is still "set".
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(box->text(), QStringLiteral("set"));
    }

    void reportListFillsTrimmedAndSelectsTheFirstRow()
    {
        platform::ReportList list;
        list.setHeadings({"Id", "Name", "Hidden"});
        list.hideColumn(2);
        QCOMPARE(list.selectedRow(), -1);
        // Cells are added one after another and broken into rows of three, so the six cells below
        // make two rows.
        platform::ReportRows rows(3);
        for (const char *cell : {"1", "  Ravi ", "x", "2", "", "y"})
            rows.add(QString::fromLatin1(cell));
        list.setRows(std::move(rows));
        QCOMPARE(list.rowCount(), 2);
        QCOMPARE(list.text(0, 1), QStringLiteral("Ravi"));
        QCOMPARE(list.text(1, 1), QString());
        // A hidden column still holds its text, so a window can keep a value there and read it
        // back; a cell outside the list reads as empty.
        QCOMPARE(list.text(1, 2), QStringLiteral("y"));
        QCOMPARE(list.text(5, 5), QString());
        // Filling the list selects row 0 without a click, while an empty list reports -1.
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(list.header()->sectionSize(2), 0);
        list.selectRow(1);
        QCOMPARE(list.selectedRow(), 1);
        list.clear();
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(list.selectedRow(), -1);
    }

    void reportListSignalsAClickAnywhere()
    {
        platform::ReportList list;
        // Tall enough to leave blank space under the two rows, which the second click needs.
        list.resize(300, 200);
        list.setHeadings({"Id"});
        list.setRows(QList<QStringList>{{"1"}, {"2"}});
        list.show();
        // The rows need their on-screen positions before visualRect can tell where to click.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &platform::ReportList::listClicked);
        const QRect second = list.visualRect(list.listModel()->index(1, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.selectedRow(), 1);
        // A click that hits no row is still signalled, so a receiver cannot take the signal to
        // mean that a row was hit.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(150, 180)); // below the rows
        QCOMPARE(clicks.size(), 2);
    }

    void datePickerKeepsTheTimeOfDay()
    {
        platform::DatePicker picker;
        // The time is not part of the displayed text, which is day first: 6 May reads 06/05/2001.
        picker.setValue(QDateTime(QDate(2001, 5, 6), QTime(14, 30, 5)));
        QCOMPARE(picker.text(), QStringLiteral("06/05/2001"));
        picker.show();
        picker.setFocus();
        QTest::keyClick(&picker, Qt::Key_Up); // the user steps the day
        // Stepping from 6 to 7 May must carry 14:30:05 along, though the user never sees it.
        QCOMPARE(picker.value(), QDateTime(QDate(2001, 5, 7), QTime(14, 30, 5)));
    }

    // A window's inputs but its key box, cleared with the date pickers kept (the master
    // windows' ClearText): the key box and the pickers keep their values, the set its controls.
    void clearingTheRestKeepsKeyAndDates()
    {
        QWidget window;
        auto *key = new QLineEdit("12", &window);
        auto *name = new QLineEdit("Ravi", &window);
        auto *list = new QComboBox(&window);
        list->addItems({"Cook", "Waiter"});
        list->setCurrentIndex(1);
        auto *picker = new platform::DatePicker(&window);
        const QDateTime joined(QDate(2001, 5, 6), QTime(0, 0));
        picker->setValue(joined);
        platform::ControlSet inputs;
        inputs.addTextBox(key);
        inputs.addTextBox(name);
        inputs.addComboBox(list);
        inputs.addDatePicker(picker);

        // without() gives a new set of three and leaves the original at four, so the full set
        // stays usable. Both refer to the same widgets.
        const platform::ControlSet rest = inputs.without(key);
        QCOMPARE(rest.controls().size(), 3);
        QCOMPARE(inputs.controls().size(), 4);
        rest.clearControls(platform::ControlSet::Dates::Keep);
        QCOMPARE(key->text(), QStringLiteral("12"));
        QCOMPARE(name->text(), QString());
        // Clearing a combo box removes the selection, here from index 1 to -1, rather than going
        // back to the first item.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(picker->value(), joined);

        rest.enableControls(false);
        // The key box is outside the reduced set, so disabling leaves it alone. The picker is in
        // the set, yet stays enabled as well.
        QVERIFY(key->isEnabled());
        QVERIFY(!name->isEnabled() && !list->isEnabled());
        QVERIFY(picker->isEnabled());
    }

    void messageBoxesGoThroughTheResponder()
    {
        platform::setDefaultMsgTitle("Vardelon Festrin");
        testing::ScriptedResponder boxes;
        // Just one answer is queued, for the first box; the second box meets an empty queue.
        boxes.expect(platform::MsgAnswer::No);
        QCOMPARE(platform::msgBox("Sure?", platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                  "Vardelon Catrering service"),
                 platform::MsgAnswer::No);
        // With no answer waiting, the box gets Ok and is still recorded, but raises the unexpected
        // count to 1.
        QCOMPARE(platform::msgBox("Plz Enter Address"), platform::MsgAnswer::Ok); // unexpected
        QCOMPARE(boxes.boxes().size(), 2);
        QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Vardelon Catrering service"));
        // A box given no title takes the default set at the start, and one given no icon has None;
        // the first box's own title wins over the default.
        QCOMPARE(boxes.boxes().at(1).title, QStringLiteral("Vardelon Festrin"));
        QCOMPARE(boxes.boxes().at(1).icon, platform::MsgIcon::None);
        QCOMPARE(boxes.unexpected(), 1);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
