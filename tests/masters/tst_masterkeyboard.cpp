// The master windows driven by keyboard, as a desktop user meets them: every key goes
// where the user's keys arrive, to the control that has the focus.
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "masters/MasterWindow.h"
#include "platform/MessageBox.h"
#include "platform/DatePicker.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "platform/WindowTracker.h"
#include "support/MasterWindowChecks.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"
#include "support/XKeys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

using platform::MsgAnswer;
using testing::xKey;
using testing::xType;

namespace {
// A path of captions from the menu bar down to the item, handed to f->open(). The ampersand is
// part of the caption and marks the access key, so a caption changed in the program has to be
// changed here too.
const QStringList kSupplierMenu{"&Master", "&Supplier Details"};
const QStringList kCategoryMenu{"&Master", "MenuCa&tegory"};
const QStringList kWorkTypeMenu{"&Master", "WorkerType"};
const QStringList kWorkerMenu{"&Master", "&Worker Details"};

// A key pressed where the user's keys arrive.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // An open menu receives the keyboard without becoming the focus widget, so the popup is asked
    // first. In the other order the letter after Alt+M would go to the control behind the menu.
    // The active window is the last resort, for when nothing in it has the focus.
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // A failing QVERIFY returns from this helper only: the case is marked as failed, but its
    // caller runs on to its own next check.
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
    // Handles what the key has queued, so that the next key or check meets the resulting focus and
    // windows.
    QApplication::processEvents();
}
void typeKeys(const QString &text)
{
    // Unlike press(), this needs a focused control and does not look at popups; it is meant for
    // text boxes.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), text);
}
masters::MasterWindow *openMaster(testing::WindowFixture &f)
{
    // Gives null when nothing has been opened or the last window is not a master window; mode()
    // allows for that.
    return qobject_cast<masters::MasterWindow *>(f.main.window()->lastOpened());
}
} // namespace

// QtTest calls init() and cleanup() around each data row, so each row has its own fixture,
// database and windows, and ids start again. A function whose name ends in _data supplies the rows
// for the case of the same name, and QFETCH must name a column with exactly the type given to
// addColumn.
class TestMasterKeyboard : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::WindowFixture> f;

    // Opens a window as the user does, through the menu with its keys.
    QWidget *openByKeys(const QList<int> &menuKeys)
    {
        // Focus and access keys work only in the active window, so Alt+M sent earlier could be
        // lost. A null return, here or below, is reported by the caller's QVERIFY.
        if (!QTest::qWaitForWindowActive(f->main.window()))
            return nullptr;
        press(Qt::Key_M, Qt::AltModifier);
        if (!QApplication::activePopupWidget())
            return nullptr;
        // Each key goes through press(), which finds the open menu as the active popup, so letters
        // and arrows alike act on the menu.
        for (const int key : menuKeys)
            press(Qt::Key(key));
        QApplication::processEvents();
        return openMaster(*f);
    }
    QString mode() const
    {
        auto *window = openMaster(*f);
        return window ? window->mode() : QStringLiteral("<none>");
    }
    // Reads the fixture's database directly, so a check sees what was really written and not what
    // the window shows.
    QList<QStringList> stored(const char *statement)
    {
        return testing::storedRows(f->folder.db(), statement);
    }

private slots:
    void init() { f = std::make_unique<testing::WindowFixture>(); }
    void cleanup()
    {
        // The fixture goes first: a failed check must not leave its main window to the
        // next case, which would wait for its own in vain.
        const int unexpected = f->responder.unexpected();
        // The responder belongs to the fixture, so its count has to be read before this line. The
        // comparison comes last because a failing QCOMPARE returns at once and would skip the
        // reset.
        f.reset();
        QCOMPARE(unexpected, 0);
    }

    // Opened from the menu by keys, the window has the focus, so its access keys work
    // at once.
    void aWindowOpenedByKeysTakesTheFocus_data()
    {
        // The keys are kept as int, and openByKeys() turns them back into Qt::Key.
        QTest::addColumn<QList<int>>("menuKeys");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("addFocus");
        QTest::newRow("customers") << QList<int>{Qt::Key_C} << "FrmCustomer" << "TxtCustomerName";
        QTest::newRow("suppliers") << QList<int>{Qt::Key_S} << "FrmSupplier" << "TxtName";
        QTest::newRow("workers") << QList<int>{Qt::Key_W} << "FrmWorkerDetails" << "TxtName";
        // The caption "WorkerType" has no ampersand and so no access key; this row walks down the
        // menu with the arrows and chooses with Return.
        QTest::newRow("kinds of work")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << "FrmWorkType"
            << "TxtWorkType";
        QTest::newRow("raw materials") << QList<int>{Qt::Key_R} << "FrmRawMaterialDet"
                                       << "txtRWName";
        QTest::newRow("menu categories") << QList<int>{Qt::Key_T} << "FrmMenuCatgory"
                                         << "TxtCategoryType";
        QTest::newRow("menu items") << QList<int>{Qt::Key_U} << "FrmMenu"
                                    << "TxtItemName";
    }
    void aWindowOpenedByKeysTakesTheFocus()
    {
        QFETCH(QList<int>, menuKeys);
        QFETCH(QString, window);
        QFETCH(QString, addFocus);
        QWidget *opened = openByKeys(menuKeys);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), window);
        // Fails as well when nothing has the focus, since a null widget has no ancestor.
        QVERIFY(opened->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(f->focused(), QStringLiteral("cmdAdd")); // the first enabled control
        press(Qt::Key_A, Qt::AltModifier);
        // The condition is a lambda, so mode() is read afresh whenever clickBrings evaluates it
        // and not once before the call.
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        QCOMPARE(f->focused(), addFocus);
    }

    // A window brought forward gets the focus back where the user left it.
    void aWindowBroughtForwardKeepsItsFocus()
    {
        QVERIFY(f->open(kCategoryMenu));
        f->click("cmdAdd");
        QCOMPARE(f->focused(), QStringLiteral("TxtCategoryType"));
        // Takes the focus out of the name box first; without this step the last check would hold
        // even if activate() did nothing.
        f->main.window()->menuBar()->setFocus();
        core::WindowRegistry::activate(openMaster(*f));
        QCOMPARE(f->focused(), QStringLiteral("TxtCategoryType"));
    }

    void enterPressesAFocusedButtonOnly_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onSave"); // false: pressed in the name box
        QTest::addColumn<bool>("saved");
        // Return and the keypad's Enter are two different keys in Qt, so a handler for one does
        // not cover the other. Both are tried on the button and in the box.
        QTest::newRow("Enter on Save") << int(Qt::Key_Return) << true << true;
        QTest::newRow("keypad Enter on Save") << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Space on Save") << int(Qt::Key_Space) << true << true;
        QTest::newRow("Enter in the box") << int(Qt::Key_Return) << false << false;
        QTest::newRow("keypad Enter in the box") << int(Qt::Key_Enter) << false << false;
    }
    void enterPressesAFocusedButtonOnly()
    {
        QFETCH(int, key);
        QFETCH(bool, onSave);
        QFETCH(bool, saved);
        QVERIFY(f->open(kCategoryMenu));
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        typeKeys("Soups");
        // This also fixes the tab order: one Tab from the name box has to reach CmdSave.
        if (onSave) {
            press(Qt::Key_Tab);
            QCOMPARE(f->focused(), QStringLiteral("CmdSave"));
        }
        // A real keypad Enter arrives with the keypad modifier, so it is sent that way here.
        press(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A save ends adding and leaves the mode empty; a key that does not save must leave the
        // window in ADD with the typed text unsaved.
        QCOMPARE(mode(), saved ? QString() : QStringLiteral("ADD"));
        const QList<QStringList> rows =
            stored("SELECT CategoryId, Category FROM MenuCategory ORDER BY CategoryId");
        const QList<QStringList> expected =
            saved ? QList<QStringList>{{"1", "Soups"}} : QList<QStringList>{};
        // The table starts empty, so the one saved category gets id 1. In the unsaved rows the
        // list must be empty.
        QCOMPARE(rows, expected);
        // No message may appear either way: Enter in the box is ignored silently, not answered
        // with a warning.
        QCOMPARE(f->responder.texts(), QStringList());
    }

    // Down moves the highlight and picks the row: Delete then deletes that row.
    void aKeyboardMoveIsAPick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("remaining");
        // From the first row, Down reaches the second, which has id 2, so deleting it leaves 1 and
        // 3.
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QStringList{"1", "3"};
        QTest::newRow("End") << QList<int>{Qt::Key_End} << QStringList{"1", "2"};
        // End goes to id 3 and Home back to id 1. The second move has to be a pick too, or Delete
        // would take 3 and not 1.
        QTest::newRow("End Home") << QList<int>{Qt::Key_End, Qt::Key_Home}
                                  << QStringList{"2", "3"};
        // The typed 3 is matched against the first column, which holds the id, so the row of id 3
        // is picked and deleted.
        QTest::newRow("typed first character") << QList<int>{Qt::Key_3} << QStringList{"1", "2"};
    }
    void aKeyboardMoveIsAPick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, remaining);
        for (const auto &[id, name] : {std::pair{1, "Desserts"}, {2, "Breads"}, {3, "Soups"}})
            f->folder.db().execute("INSERT INTO MenuCategory VALUES (?, ?)", {id, name});
        QVERIFY(f->open(kCategoryMenu));
        // Gives the list the focus and a known starting row, on which the keys then build.
        f->clickRow("LstMenuCategory", 0);
        QCOMPARE(f->text("TxtCategoryType"), QStringLiteral("Desserts"));
        for (const int key : keys)
            press(Qt::Key(key));
        auto *list = f->control<platform::ReportList>("LstMenuCategory");
        // The id box has to follow the highlight. If the two came apart, the user would see one
        // row marked and another one deleted.
        QCOMPARE(f->text("TxtCategoryId"), list->text(list->selectedRow(), 0));
        // The answer must be queued before the key is pressed, because the question may come up
        // while the key is still being handled.
        f->responder.expect(MsgAnswer::Yes);
        press(Qt::Key_D, Qt::AltModifier);
        // Retries while events are processed, so the question may also appear a little after the
        // key.
        QTRY_COMPARE(f->responder.texts(), QStringList{testing::kDeleteQuestion});
        // Comparing the whole table shows both that the right row went and that no other row went
        // with it.
        QCOMPARE(testing::storedRows(f->folder.db(),
                                     "SELECT CategoryId FROM MenuCategory ORDER BY CategoryId"),
                 (QList<QStringList>{{remaining.at(0)}, {remaining.at(1)}}));
    }

    void aClickBelowTheRowsKeepsThePick()
    {
        for (const int id : {1, 2})
            f->folder.db().execute("INSERT INTO MenuCategory VALUES (?, ?)",
                                   {id, QStringLiteral("Kind %1").arg(id)});
        QVERIFY(f->open(kCategoryMenu));
        f->clickRow("LstMenuCategory", 1);
        // -1 is not the index of a row: this click must leave both the selection and the filled
        // boxes alone.
        f->clickRow("LstMenuCategory", -1);
        QCOMPARE(f->control<platform::ReportList>("LstMenuCategory")->selectedRow(), 1);
        QCOMPARE(f->text("TxtCategoryId"), QStringLiteral("2"));
        f->responder.expect(MsgAnswer::Yes);
        f->click("cmdDelete");
        // Row index 1 holds id 2, so id 1 is what remains. This shows that Delete still acts on
        // the kept pick.
        QCOMPARE(testing::storedRows(f->folder.db(), "SELECT CategoryId FROM MenuCategory"),
                 QList<QStringList>{{"1"}});
    }

    // Alt with a key that no enabled access key takes types nothing: in adding, Add,
    // Update and Delete are disabled.
    void anUntakenAccessKeyTypesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        // The rows cover a digit and the access keys of the three buttons that are disabled while
        // adding, each in a box with its own rule for what may be typed.
        QTest::newRow("Alt+1 in the name box") << "TxtName" << int(Qt::Key_1);
        QTest::newRow("Alt+A in the pincode box") << "TxtPinCode" << int(Qt::Key_A);
        QTest::newRow("Alt+U in the phone box") << "TxtPhone" << int(Qt::Key_U);
        QTest::newRow("Alt+D in the address box") << "TxtAddress" << int(Qt::Key_D);
        QTest::newRow("Alt+5 in the mobile box") << "TxtMobile" << int(Qt::Key_5);
    }
    void anUntakenAccessKeyTypesNothing()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QVERIFY(f->open(kSupplierMenu));
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        // Starting an add puts the focus in the name box, so it is moved to the box under test.
        f->control(box)->setFocus();
        press(Qt::Key(key), Qt::AltModifier);
        // The box is empty when adding starts, so any text here would have come from the Alt key.
        QCOMPARE(f->text(box), QString());
        QCOMPARE(mode(), QStringLiteral("ADD"));
        typeKeys("12");
        // The digits "12" are taken by the pincode, phone, mobile and address boxes but refused by
        // the name box, so only TxtName is expected to stay empty.
        QCOMPARE(f->text(box).isEmpty(), box == QLatin1String("TxtName")); // typing still works
    }

    // Text committed by an input method passes the box's filter as typed keys do.
    void anInputMethodCommitIsFiltered_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("kept");
        // The filter drops single characters and not the whole commit: of "5é6" the letter goes
        // and "56" stays.
        QTest::newRow("letters into a number box") << "TxtPinCode" << "5é6" << "56";
        QTest::newRow("only a letter") << "TxtPhone" << "é" << "";
        QTest::newRow("digits into a number box") << "TxtPhone" << "42" << "42";
        QTest::newRow("an accent into a name box") << "TxtName" << "Ré" << "R";
        QTest::newRow("an unfiltered box") << "TxtAddress" << "Rué" << "Rué";
    }
    void anInputMethodCommitIsFiltered()
    {
        QFETCH(QString, box);
        QFETCH(QString, commit);
        QFETCH(QString, kept);
        QVERIFY(f->open(kSupplierMenu));
        f->click("cmdAdd");
        f->control(box)->setFocus();
        // An input method delivers its text in this event and not as key presses, so a filter that
        // watched key presses alone would let the text through.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QCOMPARE(f->text(box), kept);
    }

    // Select all, copy and undo work in a filtered box; paste through the keyboard does not.
    void editingShortcutsInAFilteredBox()
    {
        QVERIFY(f->open(kSupplierMenu));
        f->click("cmdAdd");
        f->control("TxtPinCode")->setFocus();
        typeKeys("5600");
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f->control<QLineEdit>("TxtPinCode")->selectedText(), QStringLiteral("5600"));
        // Empties the clipboard, so that the text found there afterwards can only come from
        // Ctrl+C.
        QApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5600"));
        // Drops the selection left by Ctrl+A; otherwise the 1 would replace the whole text instead
        // of making 56001.
        press(Qt::Key_End);
        typeKeys("1");
        QCOMPARE(f->text("TxtPinCode"), QStringLiteral("56001"));
        // Only the last typing is undone: 56001 goes back to 5600 and not to an empty box.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text("TxtPinCode"), QStringLiteral("5600"));
        QApplication::clipboard()->setText(QStringLiteral("ab"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text("TxtPinCode"), QStringLiteral("5600"));
    }

    // A full address box keeps its text whole; what is typed or pasted goes in only as
    // far as it fits at the cursor.
    void aFullAddressKeepsItsText_data()
    {
        QTest::addColumn<int>("length"); // of the text already there
        QTest::addColumn<QString>("pasted"); // "" : the key X is typed instead
        QTest::addColumn<QString>("start"); // what the box's text then starts with
        QTest::addColumn<int>("lengthAfter");
        // Lengths are counted in UTF-16 units, as QString::size() does, and the box's limit is 200
        // of them.
        QTest::newRow("key typed into a full box") << 200 << "" << "aaa" << 200;
        QTest::newRow("Enter typed into a full box") << 200 << "\n" << "aaa" << 200;
        QTest::newRow("paste into a full box") << 200 << "XYZ" << "aaa" << 200;
        // With 198 units there is room for two, so X and Y go in at the start and Z is dropped.
        QTest::newRow("paste where two fit") << 198 << "XYZ" << "XYa" << 200;
        QTest::newRow("key typed where one fits") << 199 << "" << "Xaa" << 200;
        // The emoji takes two UTF-16 units and only one is free. Nothing is inserted, since half
        // of the pair would be a broken character, and the length stays 199.
        QTest::newRow("emoji where one unit fits") << 199 << "\U0001F600" << "aaa" << 199;
        QTest::newRow("emoji where it fits") << 198 << "\U0001F600" << "\U0001F600a" << 200;
        // The pasted text has four units, but \r\n becomes a single \n, so three are added: 197 +
        // 3 = 200.
        QTest::newRow("line breaks count once") << 197 << "X\r\nY" << "X\nYa" << 200;
    }
    void aFullAddressKeepsItsText()
    {
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, start);
        QFETCH(int, lengthAfter);
        QVERIFY(f->open(kSupplierMenu));
        f->click("cmdAdd");
        // Filled with a and closed by a z, so that a character pushed out at the end would be
        // noticed. For a length of 200 this is 199 times a, then z.
        const QString before = QString(length - 1, QLatin1Char('a')) + QLatin1Char('z');
        f->setText("TxtAddress", before);
        f->control("TxtAddress")->setFocus();
        // Moves the cursor to the very start, so what goes in shows up in the first characters,
        // which the start column checks.
        press(Qt::Key_Home, Qt::ControlModifier);
        if (pasted.isEmpty()) {
            typeKeys("X");
        } else if (pasted == QLatin1String("\n")) {
            press(Qt::Key_Return);
        } else {
            QApplication::clipboard()->setText(pasted);
            press(Qt::Key_V, Qt::ControlModifier);
        }
        const QString after = f->text("TxtAddress");
        // On failure the message shows the first ten characters instead of the whole address.
        QVERIFY2(after.startsWith(start), qPrintable(after.left(10)));
        QCOMPARE(after.size(), lengthAfter);
        QVERIFY(after.endsWith(QLatin1Char('z'))); // the last character stays
    }

    // An emoji pasted at a name box's limit is stored whole or not at all.
    void anEmojiAtTheLimitIsWholeOrNothing_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("name");
        // The limit is 45 units. With room for one, 44 letters are typed and the emoji is refused,
        // leaving 43 + 1 letters. With room for two, 43 letters and the emoji fill the box
        // exactly.
        const QString letters(43, QLatin1Char('b'));
        QTest::newRow("one unit left") << 1 << letters + "b";
        QTest::newRow("two units left") << 2 << letters + "\U0001F600";
    }
    void anEmojiAtTheLimitIsWholeOrNothing()
    {
        QFETCH(int, room);
        QFETCH(QString, name);
        QVERIFY(f->open(kSupplierMenu));
        f->click("cmdAdd");
        auto *box = f->control<QLineEdit>("TxtName");
        box->setFocus();
        typeKeys(QString(45 - room, QLatin1Char('b')));
        QApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
        // Ctrl+V does nothing in a filtered box, so the paste is called on the box directly.
        box->paste(); // as the box's own menu pastes
        QCOMPARE(box->text(), name);
        for (const auto &[other, text] : {std::pair{"TxtAddress", "1 Road"},
                                          {"TxtPinCode", "560001"},
                                          {"TxtPhone", "0801"},
                                          {"TxtMobile", "9000"}})
            f->setText(other, text);
        f->click("CmdSave");
        // Also compares the stored name, so a character cut in half on its way to the database
        // would show up here.
        QCOMPARE(stored("SELECT Name FROM Supplier"), QList<QStringList>{{name}});
    }

    // A kind of work typed with blanks around it is picked, updated and deleted.
    void aKindOfWorkWithBlanksAroundIt()
    {
        QVERIFY(f->open(kWorkTypeMenu));
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        // The blank comes first in the name; the first save is expected to keep it.
        typeKeys(" Cleaner");
        // The case relies on the tab order: name of the work, pay per day, Save.
        press(Qt::Key_Tab);
        typeKeys("150");
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        const char *rows = "SELECT WorkerTypeId, WorkerType, PayPerDay FROM Worker_Type";
        QCOMPARE(stored(rows), (QList<QStringList>{{"1", " Cleaner", "150"}}));

        f->clickRow("LstWorkerType", 0);
        press(Qt::Key_U, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("UPDATE"); }));
        // Leaves the name box without typing in it, so a change of the name can only come from the
        // program itself.
        press(Qt::Key_Tab);
        // Entering a line edit by Tab selects its text. End drops that selection, so the 5 is
        // added to 150 and gives 1505 instead of replacing it.
        press(Qt::Key_End);
        typeKeys("5");
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        // The update finds the row although its stored name began with a blank, and the name is
        // now stored without it. The id stays 1, so the row was changed and not added again.
        QCOMPARE(stored(rows), (QList<QStringList>{{"1", "Cleaner", "1505"}}));
        QCOMPARE(f->responder.texts(), QStringList());

        // Picks the row anew after the update, so that Delete works on the name as it is now
        // stored.
        f->clickRow("LstWorkerType", 0);
        f->responder.expect(MsgAnswer::Yes);
        press(Qt::Key_D, Qt::AltModifier);
        // The responder has collected no text up to here, so the list must hold the delete
        // question and nothing else.
        QTRY_COMPARE(f->responder.texts(), QStringList{testing::kDeleteQuestion});
        QCOMPARE(stored(rows), QList<QStringList>{});
    }

    void tabLeavesTheDatePicker_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("reached");
        // A Qt date editor can use Tab to step between its day, month and year. Here a single Tab
        // or Backtab must leave the picker altogether.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "CmdSave";
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << "TxtMobile";
    }
    void tabLeavesTheDatePicker()
    {
        QFETCH(int, key);
        QFETCH(QString, reached);
        QVERIFY(f->open(kWorkerMenu));
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        f->setText("TxtMobile", "9000");
        // The focus arrives as if by Tab, because the reason decides which part of the date starts
        // out selected.
        f->control("DTPDateOfJoin")->setFocus(Qt::TabFocusReason);
        press(Qt::Key(key));
        QCOMPARE(f->focused(), reached);
    }

    // Space on the focused list picks its highlighted row, as a click does, also when
    // that row is selected already (the first row after a fill); no key after it loses
    // the pick. Update then edits that supplier.
    void spacePicksTheHighlightedRow_data()
    {
        QTest::addColumn<QList<int>>("suppliers"); // in the order inserted
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("picked");
        const QList<int> one{5};
        // Inserted as 8, 3, 5 but listed from the lowest up, so the first row is 3 and Down
        // reaches 5. A list in the order of insertion would fail these rows.
        const QList<int> three{8, 3, 5};
        QTest::newRow("one row, Space") << one << QList<int>{Qt::Key_Space} << "5";
        // With a single row the moving keys have nowhere to go, so supplier 5 has to stay picked
        // through all of them, whether Space comes first or last.
        QTest::newRow("one row, Space then the other keys")
            << one
            << QList<int>{Qt::Key_Space, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                          Qt::Key_Return}
            << "5";
        QTest::newRow("one row, the other keys then Space")
            << one
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_Return,
                          Qt::Key_Space}
            << "5";
        QTest::newRow("three rows, Space picks the first") << three << QList<int>{Qt::Key_Space}
                                                           << "3";
        QTest::newRow("three rows, Down then Space")
            << three << QList<int>{Qt::Key_Down, Qt::Key_Space} << "5";
    }
    void spacePicksTheHighlightedRow()
    {
        QFETCH(QList<int>, suppliers);
        QFETCH(QList<int>, keys);
        QFETCH(QString, picked);
        for (const int id : suppliers)
            f->folder.db().execute("INSERT INTO Supplier VALUES (?, ?, '1 Road', '560001', "
                                   "'0801', '')",
                                   {id, QStringLiteral("Firm %1").arg(id)});
        QVERIFY(f->open(kSupplierMenu));
        // Reaches the list by Tab alone, as a user would. The limit of 20 presses turns a list
        // that cannot be reached into a failure instead of an endless loop.
        for (int presses = 0; f->focused() != QLatin1String("LstSupplierDetails"); ++presses) {
            QVERIFY2(presses < 20, "no way into LstSupplierDetails");
            xKey(Qt::Key_Tab);
        }
        QCOMPARE(f->text("TxtSupplierId"), QString()); // highlighted, not picked
        for (const int key : keys)
            xKey(Qt::Key(key));
        QCOMPARE(f->text("TxtSupplierId"), picked);
        // Name and id must come from the same row: picking 3 has to show "Firm 3".
        QCOMPARE(f->text("TxtName"), QStringLiteral("Firm %1").arg(picked));
        xKey(Qt::Key_U, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("UPDATE"); }));
        QCOMPARE(f->focused(), QStringLiteral("TxtName"));
        // Puts the cursor behind the name so that the s is added: "Firm 5" becomes "Firm 5s" and
        // is not replaced by "s".
        xKey(Qt::Key_End);
        xType("s");
        xKey(Qt::Key_S, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode().isEmpty(); }));
        QCOMPARE(f->responder.texts(), QStringList());
        // The inserted names end in a digit, so the pattern finds only changed ones. Exactly one
        // row proves that the picked supplier was edited and no other.
        const QList<QStringList> names = stored("SELECT SupplierId, Name FROM Supplier "
                                                "WHERE Name LIKE '%s' ORDER BY SupplierId");
        QCOMPARE(names, (QList<QStringList>{{picked, QStringLiteral("Firm %1s").arg(picked)}}));
    }

    // Delete (which carries U+007F), Backspace and the moving keys edit a box, full or
    // not, filtered or not; they are never typing.
    void editingKeysAreNotTyping_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("keys"); // keys with their modifiers
        QTest::addColumn<QString>("after");
        // 3 + 197 = 200 characters for the address and, below, 3 + 42 = 45 for the name: both
        // boxes are at their limit, where a key mistaken for typing would be refused and the edit
        // would not happen.
        const QString address = QStringLiteral("abc") + QString(197, QLatin1Char('x'));
        const QString name = QStringLiteral("Abc") + QString(42, QLatin1Char('x'));
        const int del = Qt::Key_Delete;
        // Key and modifiers are packed into one int, so a single list can hold plain and Ctrl
        // keys; the loop in the case takes them apart again.
        const int start = (Qt::CTRL | Qt::Key_Home).toCombined();
        const int end = (Qt::CTRL | Qt::Key_End).toCombined();
        QTest::newRow("Delete in a full address")
            << "TxtAddress" << address << QList<int>{start, del, del, del} << address.mid(3);
        QTest::newRow("Backspace in a full address")
            << "TxtAddress" << address
            << QList<int>{end, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace}
            << address.left(197);
        // From position 0, Right twice and Left once give position 1. Up on the first line must
        // keep it there, so Delete removes the b and "ac" is left in front of the x's.
        QTest::newRow("Delete after moving in a full address")
            << "TxtAddress" << address
            << QList<int>{start, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, del}
            << QStringLiteral("ac") + address.mid(3);
        QTest::newRow("Delete in a full name")
            << "TxtName" << name << QList<int>{Qt::Key_Home, del, del, del} << name.mid(3);
        QTest::newRow("Delete in a full digits box")
            << "TxtPinCode" << "560001" << QList<int>{Qt::Key_Home, del} << "60001";
        QTest::newRow("Backspace in a full digits box")
            << "TxtPinCode" << "560001" << QList<int>{Qt::Key_End, Qt::Key_Backspace} << "56000";
        // Home and Right put the cursor behind the first 0, Delete takes the 8 and leaves "001".
        // Up and Down must then change nothing.
        QTest::newRow("Delete in a digits box")
            << "TxtPhone" << "0801"
            << QList<int>{Qt::Key_Home, Qt::Key_Right, del, Qt::Key_Up, Qt::Key_Down} << "001";
    }
    void editingKeysAreNotTyping()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QList<int>, keys);
        QFETCH(QString, after);
        QVERIFY(f->open(kSupplierMenu));
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        f->setText(box, before);
        f->control(box)->setFocus(Qt::OtherFocusReason);
        // The mask splits each packed int into the key and its modifiers.
        for (const int key : keys)
            xKey(Qt::Key(key & ~Qt::KeyboardModifierMask),
                 Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(f->text(box), after);
    }

    // Alt held while choosing from the menu: Alt+M opens the Master menu, and the next
    // letter, Alt still held, chooses its item.
    void altHeldChoosesFromTheMenu_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("M then R") << int(Qt::Key_M) << int(Qt::Key_R)
                                  << core::WindowName::FrmRawMaterialDet;
        QTest::newRow("M then S") << int(Qt::Key_M) << int(Qt::Key_S) << "FrmSupplier";
        QTest::newRow("M then C") << int(Qt::Key_M) << int(Qt::Key_C) << "FrmCustomer";
        QTest::newRow("M then U") << int(Qt::Key_M) << int(Qt::Key_U) << core::WindowName::FrmMenu;
        QTest::newRow("Help then A") << int(Qt::Key_H) << int(Qt::Key_A)
                                     << core::WindowName::frmAbout;
    }
    void altHeldChoosesFromTheMenu()
    {
        QFETCH(int, menu);
        QFETCH(int, item);
        QFETCH(QString, window);
        QVERIFY(QTest::qWaitForWindowActive(f->main.window()));
        xKey(Qt::Key(menu), Qt::AltModifier);
        // The menu has to be open before the letter is sent; otherwise Alt with that letter would
        // go to the main window.
        QVERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        xKey(Qt::Key(item), Qt::AltModifier);
        QTRY_VERIFY(platform::WindowTracker::find(window));
        // Choosing an item must also close the menu; a popup left open would take the next keys.
        QVERIFY(!QApplication::activePopupWidget());
        // The about window is closed here, as the case's last step, rather than left open when the
        // fixture is torn down.
        if (window == QLatin1String(core::WindowName::frmAbout))
            platform::WindowTracker::find(window)->close();
    }

    // A date picker entered by Tab or Shift+Tab has its day selected, so a date typed
    // then fills day, month and year.
    void aDateTypedAfterEnteringThePicker_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        // The picker lies between TxtMobile and CmdSave in the tab order, so one key from either
        // side enters it.
        QTest::newRow("Tab") << "TxtMobile" << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << "CmdSave" << int(Qt::Key_Backtab);
    }
    void aDateTypedAfterEnteringThePicker()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QVERIFY(f->open(kWorkerMenu));
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        f->control(from)->setFocus(Qt::OtherFocusReason);
        // A real Shift+Tab arrives as Backtab with Shift held, so both are sent together.
        xKey(Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(f->focused(), QStringLiteral("DTPDateOfJoin"));
        // Typed without separators: 14 fills the day, 03 the month and 1999 the year, each full
        // part passing the typing on to the next. With another part selected at the start, the
        // digits would land in the wrong places.
        xType("14031999"); // a day unlike today's in each part
        QCOMPARE(f->control<platform::DatePicker>("DTPDateOfJoin")->value().date(),
                 QDate(1999, 3, 14));
        QCOMPARE(f->responder.texts(), QStringList());
    }

    // F4 and Alt+Down open a date picker's calendar, as in a drop-down list; Right and
    // Enter there choose the next day.
    void theCalendarOpensByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void theCalendarOpensByKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(f->open(kWorkerMenu));
        xKey(Qt::Key_A, Qt::AltModifier);
        QVERIFY(f->clickBrings([&] { return mode() == QStringLiteral("ADD"); }));
        auto *picker = f->control<platform::DatePicker>("DTPDateOfJoin");
        // A fixed date makes the outcome independent of the day the test runs.
        picker->setValue(QDateTime(QDate(2026, 3, 14), QTime(9, 30)));
        picker->setFocus(Qt::TabFocusReason);
        xKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        // Makes sure that the popup is the calendar and not some other menu or list.
        QVERIFY(popup->findChild<QCalendarWidget *>());
        QCOMPARE(picker->value().date(), QDate(2026, 3, 14)); // opening changes nothing
        // In the calendar Right moves one day on, from 14 to 15 March, and Return chooses that day
        // and closes the popup.
        xKey(Qt::Key_Right);
        xKey(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(picker->value().date(), QDate(2026, 3, 15));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMasterKeyboard)
#include "tst_masterkeyboard.moc"
