// The shared routines of the data windows: key filters, record numbers, lookups,
// clearing and enabling inputs, closing windows.
#include "core/Module1.h"
#include "platform/ControlSet.h"
#include "platform/DatePicker.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

// Each group of routines is tested against the real thing: key filters by character code, record
// numbers and lookups on a fresh database in a program folder, input handling on real widgets
// gathered in a ControlSet. The tests of runDb line up the answer to its message box beforehand.
// Many tests are tables, in which the edge cases are the rows.
class TestModule1 : public QObject
{
    Q_OBJECT
private slots:
    void keyFilters_data()
    {
        QTest::addColumn<int>("code");
        // A filter returns the code itself when the key is let through and 0 when it is swallowed;
        // num is for ValidNum, alpha for ValidAlpha.
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("alpha");
        QTest::newRow("0") << 48 << 48 << 0;
        QTest::newRow("9") << 57 << 57 << 0;
        // Both filters let Backspace through, or a typing mistake could not be taken back.
        QTest::newRow("Backspace") << 8 << 8 << 8;
        QTest::newRow("A") << 65 << 0 << 65;
        QTest::newRow("Z") << 90 << 0 << 90;
        QTest::newRow("a") << 97 << 0 << 97;
        QTest::newRow("z") << 122 << 0 << 122;
        QTest::newRow("space") << 32 << 0 << 32;
        QTest::newRow("minus") << 45 << 0 << 0;
        QTest::newRow("full stop") << 46 << 0 << 0;
        QTest::newRow("apostrophe") << 39 << 0 << 0;
        // 64 and 91 lie just outside the capitals, 65 to 90, and so catch a range that is one too
        // wide.
        QTest::newRow("@ before A") << 64 << 0 << 0;
        QTest::newRow("[ after Z") << 91 << 0 << 0;
        QTest::newRow("Ctrl+V") << 22 << 0 << 0;
        // Only the unaccented letters a to z and A to Z count as letters.
        QTest::newRow("e acute") << 233 << 0 << 0;
    }
    void keyFilters()
    {
        QFETCH(int, code);
        QFETCH(int, num);
        QFETCH(int, alpha);
        QCOMPARE(core::ValidNum(code), num);
        QCOMPARE(core::ValidAlpha(code), alpha);
    }

    void getMaxNo_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<int>("next");
        QTest::newRow("empty table") << QList<int>{} << 0 << false << 1;
        // The next number follows the highest key, 11, and not the number of rows or the first
        // gap, so 12 and not 4.
        QTest::newRow("some rows") << QList<int>{3, 11, 7} << 11 << false << 12;
        // 32767, the largest signed 16-bit number, is still reported as the maximum, and the
        // number after it is given out although it lies above that limit.
        QTest::newRow("32767") << QList<int>{32767} << 32767 << false << 32768;
        // One key above 32767 is enough: the maximum is then reported as 0 with tooLarge set, and
        // the next number is 0, which is no usable record number.
        QTest::newRow("32768") << QList<int>{1, 32768} << 0 << true << 0;
        QTest::newRow("far above") << QList<int>{100000} << 0 << true << 0;
    }
    void getMaxNo()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, max);
        QFETCH(bool, tooLarge);
        QFETCH(int, next);
        testing::ProgramFolder folder;
        for (int key : keys)
            folder.db().insertRow("Supplier", {{"SupplierId", key}, {"Name", "x"}});
        const core::MaxNo result = core::GetMaxNo("Supplier", "SupplierId");
        QCOMPARE(result.tooLarge, tooLarge);
        QCOMPARE(result.value, max);
        QCOMPARE(core::nextRecordNumber("Supplier", "SupplierId"), next);
        // A column name with a leading blank is taken as the name itself.
        QCOMPARE(core::GetMaxNo("Supplier", " SupplierId").value, max);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("name");
        QTest::newRow("number N") << "5" << "N" << "Ravi";
        // With "N" the value is compared as a number, so "05" finds customer 5. With "n" it is
        // compared as text, and "05" is not "5". The letter case of the flag therefore matters.
        QTest::newRow("leading zero N") << "05" << "N" << "Ravi";
        QTest::newRow("leading zero n") << "05" << "n" << "";
        QTest::newRow("text n") << "5" << "n" << "Ravi";
        QTest::newRow("missing N") << "6" << "N" << "";
        QTest::newRow("zero N") << "0" << "N" << "";
    }
    void lookups()
    {
        QFETCH(QString, value);
        QFETCH(QString, flag);
        QFETCH(QString, name);
        testing::ProgramFolder folder;
        folder.db().insertRow("Customer", {{"CustomerId", 5}, {"Name", "Ravi"}});
        // A customer without a name, for the last check. No row of the table asks for number 7, so
        // in the line on RecordExists an empty name always means that the record is missing.
        folder.db().insertRow("Customer", {{"CustomerId", 7}});
        QCOMPARE(core::GetFieldValue("Customer", "CustomerId", "Name", value, flag), name);
        QCOMPARE(core::RecordExists("Customer", "CustomerId", value, flag), !name.isEmpty());
        // A row whose result column holds no value gives the empty text too.
        QCOMPARE(core::GetFieldValue("CUSTOMER", "customerid", "NAME", "7", "N"), QString());
    }

    void lookupsByText()
    {
        testing::ProgramFolder folder;
        // The apostrophe would end a quoted text in SQL, so the lookups below work only if the
        // value is kept apart from the statement.
        folder.db().insertRow("Menu", {{"MenuItemNo", 1}, {"ItemName", "D'Souza Cake"}, {"CategoryId", 2}});
        folder.db().insertRow("Menu", {{"MenuItemNo", 2}, {"ItemName", "Pulao"}, {"CategoryId", 2}});
        QVERIFY(core::RecordExists("Menu", "ItemName", "d'souza cake", "T"));
        QVERIFY(core::RecordExists("Menu", "ItemName", "PULAO", "T"));
        // Letter case is ignored in a text lookup, but a blank at the end is not.
        QVERIFY(!core::RecordExists("Menu", "ItemName", "Pulao ", "T"));
        // A number column comes back as text as well.
        QCOMPARE(core::GetFieldValue("Menu", "ItemName", "MenuItemNo", "D'Souza Cake", "T"),
                 QStringLiteral("1"));
        QVERIFY(core::RecordExists("Menu", "CategoryId", "2", "N")); // two rows hold it
        QVERIFY(!core::RecordExists("Menu", "CategoryId", "3", "N"));
        // "Menu m, Customer" would be valid after FROM, so pasted into a statement it would run as
        // a join. It has to be refused because it is not the name of one table.
        QVERIFY_THROWS_EXCEPTION(core::DbError,
                                 core::RecordExists("Menu m, Customer", "ItemName", "x", "N"));
    }

    // A key box's text as the statements bind it: its leading number, whole when it is.
    void boundNumber_data()
    {
        QTest::addColumn<QString>("text");
        // True when the value is bound as a 64-bit whole number, false when it is bound as a
        // double.
        QTest::addColumn<bool>("whole");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("letters after") << "12abc" << true << 12.0;
        QTest::newRow("blanks before") << "  7" << true << 7.0;
        QTest::newRow("leading zero") << "05" << true << 5.0;
        QTest::newRow("negative") << "-3" << true << -3.0;
        // Text without a leading number counts as 0, as an empty box does, and raises no error.
        QTest::newRow("no number") << "abc" << true << 0.0;
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("decimal") << "1.5" << false << 1.5;
        // The value decides, not the way it is written: "2.0" and "1e3" are whole, "1.5" is not.
        QTest::newRow("whole decimal") << "2.0" << true << 2.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        // A signed 64-bit number ends near 9.2e18, so 1e20 has to stay a double although it has no
        // fraction.
        QTest::newRow("beyond exact whole numbers") << "1e20" << false << 1e20;
    }
    void boundNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(double, value);
        const QVariant bound = core::boundNumber(text);
        QCOMPARE(bound.typeId(), whole ? QMetaType::LongLong : QMetaType::Double);
        QCOMPARE(bound.toDouble(), value);
    }

    void clearInputs()
    {
        QWidget window;
        auto *name = new QLineEdit("Ravi", &window);
        auto *address = new platform::MultiLineBox(&window);
        address->setText("line1\nline2");
        auto *list = new QComboBox(&window);
        list->addItems({"Cook", "Waiter"});
        list->setCurrentIndex(1);
        auto *editable = new QComboBox(&window);
        editable->setEditable(true);
        editable->addItems({"January"});
        // Typed text that is not among the items, so choosing no item would not be enough to clear
        // it.
        editable->setEditText("March");
        auto *picker = new platform::DatePicker(&window);
        picker->setValue(QDateTime(QDate(2001, 5, 6), QTime(0, 0)));
        auto *rows = new platform::ReportList(&window);
        rows->setHeadings({"Id"});
        rows->setRows(QList<QStringList>{{"1"}, {"2"}});
        // Stands in the same window but is not put into the ControlSet; only the controls in the
        // set may be cleared.
        auto *outside = new QLineEdit("not named", &window);

        platform::ControlSet controls;
        controls.addTextBox(name);
        controls.addMultiLineBox(address);
        controls.addComboBox(list);
        controls.addComboBox(editable);
        controls.addDatePicker(picker);
        controls.addReportList(rows);

        int changes = 0;
        connect(name, &QLineEdit::textChanged, this, [&] { ++changes; });
        // The picker is set to the current time at some moment during the call. A second of leeway
        // on both sides allows for a value kept without its milliseconds.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        core::ClearInputs(controls);
        QCOMPARE(name->text(), QString());
        QCOMPARE(changes, 1); // the change handler ran
        QCOMPARE(address->text(), QString());
        // Only the choice is cleared; the two items stay for the next entry.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 2);
        QCOMPARE(editable->currentText(), QString());
        QVERIFY(picker->value() >= before);
        QVERIFY(picker->value() <= QDateTime::currentDateTime().addSecs(1));
        QCOMPARE(picker->value().date(), QDate::currentDate());
        // The report list keeps its rows and its selection although it is in the set.
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->selectedRow(), 0);
        QCOMPARE(outside->text(), QStringLiteral("not named"));
    }

    void enableInputs()
    {
        QWidget window;
        auto *name = new QLineEdit(&window);
        auto *address = new platform::MultiLineBox(&window);
        auto *list = new QComboBox(&window);
        auto *picker = new platform::DatePicker(&window);
        auto *rows = new platform::ReportList(&window);
        platform::ControlSet controls;
        controls.addTextBox(name);
        controls.addMultiLineBox(address);
        controls.addComboBox(list);
        controls.addDatePicker(picker);
        controls.addReportList(rows);

        core::EnableInputs(controls, false);
        QVERIFY(!name->isEnabled());
        QVERIFY(!address->isEnabled());
        QVERIFY(!list->isEnabled());
        // Date pickers and report lists stay usable when the other inputs are locked, even though
        // they are in the same set.
        QVERIFY(picker->isEnabled());
        QVERIFY(rows->isEnabled());
        // The picker's own editor inside it is never touched.
        for (QLineEdit *inner : picker->findChildren<QLineEdit *>())
            QVERIFY(inner->isEnabled());
        core::EnableInputs(controls, true);
        QVERIFY(name->isEnabled() && address->isEnabled() && list->isEnabled());
    }

    void unloadForms()
    {
        auto *main = new QWidget;
        main->setObjectName("frmMain");
        // UnloadForms works on the windows the tracker knows and spares the main window by its
        // name, so both the name and the tracking are needed here.
        platform::WindowTracker::track(main);
        main->show();
        core::UnloadForms(); // only the main window: nothing closes
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(platform::WindowTracker::openWindows(), QList<QWidget *>{main});
        QVERIFY(main->isVisible());

        // Never shown, yet it has to be closed with the others: being tracked counts, not being
        // visible.
        QPointer<QWidget> hidden = new QWidget;
        hidden->setObjectName("FrmHidden");
        platform::WindowTracker::track(hidden);
        QPointer<QWidget> first = new QWidget;
        first->setObjectName("frmAbout");
        platform::WindowTracker::track(first);
        first->show();
        QPointer<QWidget> second = new QWidget;
        second->setObjectName("FrmSupplier");
        platform::WindowTracker::track(second);
        second->show();
        QPointer<QWidget> kept = new QWidget;
        kept->setObjectName("Preview");
        // Tracked with false as second argument, the window stays in the tracker's list but is
        // passed over by UnloadForms.
        platform::WindowTracker::track(kept, false);

        core::UnloadForms();
        // The closed windows leave the tracker's list at once, before their deletion is carried
        // out on the next line.
        QCOMPARE(platform::WindowTracker::openWindows().size(), 2); // main and the kept one
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(hidden.isNull() && first.isNull() && second.isNull());
        QVERIFY(!kept.isNull());
        QVERIFY(main->isVisible());
        // Names are found whatever their letter case.
        QCOMPARE(platform::WindowTracker::find("FRMMAIN"), main);
        delete kept;
        delete main;
    }

    void runDbShowsTheDatabaseText()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder boxes;
        boxes.expect(platform::MsgAnswer::Ok);
        // The exception must not leave runDb: it is shown in a box, and false tells the caller
        // that the work was not finished.
        QVERIFY(!core::runDb([] { core::Conn().execute("UPDATE Nowhere SET x = 1"); }));
        QCOMPARE(boxes.boxes().size(), 1);
        QVERIFY(boxes.last().text.contains("no such table"));
        QCOMPARE(boxes.last().title, QStringLiteral("Vardelon Festrin"));
        // Work that succeeds returns true and shows nothing; a box here would count as unexpected.
        QVERIFY(core::runDb([] { core::Conn().execute("DELETE FROM Menu"); }));
        QCOMPARE(boxes.unexpected(), 0);
    }

    // Whatever a slot's work throws is shown and ends that work only, never the program.
    void runDbShowsEveryFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("database failure") << 0 << "no such table: Nowhere";
        QTest::newRow("a window's own refusal") << 1 << "The Category Type chosen no longer exists";
        QTest::newRow("any other exception") << 2 << "unexpected failure, and what was being "
                                                     "done was not finished: bad_alloc";
    }
    void runDbShowsEveryFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        testing::ProgramFolder folder;
        testing::ScriptedResponder boxes;
        boxes.expect(platform::MsgAnswer::Ok);
        // The kind picks the exception. Kind 0 throws inside execute() and never gets to the lines
        // below it, kind 1 throws the program's own Failure, and kind 2 throws a standard
        // exception that has nothing to do with the database.
        QVERIFY(!core::runDb([&] {
            if (kind == 0)
                core::Conn().execute("DELETE FROM Nowhere");
            if (kind == 1)
                throw core::Failure("The Category Type chosen no longer exists");
            throw std::runtime_error("bad_alloc");
        }));
        QCOMPARE(boxes.boxes().size(), 1);
        // Only a part of the text is compared, since the box may say more around the message.
        QVERIFY2(boxes.last().text.contains(shown), qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().icon, platform::MsgIcon::Critical);
        QCOMPARE(boxes.unexpected(), 0);
    }
};

QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
