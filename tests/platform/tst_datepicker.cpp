// The date picker as the keyboard and the mouse meet it.
#include "platform/DatePicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Drives the picker with key and mouse events and compares the value it ends with. The cases start
// from 6 May 2001 and expect one part, or two, to change, so a key or click that reaches the wrong
// part gives a wrong date. The key test puts the picker between two line edits, to see Tab enter
// and leave it; the mouse test shows it alone and uses the line edit inside it to work out where
// to click. Each test takes its cases from the _data slot of the same name.
class TestDatePicker : public QObject
{
    Q_OBJECT
private slots:
    // Keys sent after Tab has brought the focus in (the day part selected).
    void keysWalkAndChangeTheParts_data()
    {
        QTest::addColumn<QString>("keys"); // < > left, right; ^ v up, down; others typed
        QTest::addColumn<QDate>("date");
        QTest::newRow("Up changes the day") << "^" << QDate(2001, 5, 7);
        QTest::newRow("Right then Up changes the month") << ">^" << QDate(2001, 6, 6);
        QTest::newRow("Right Right then Down changes the year") << ">>v" << QDate(2000, 5, 6);
        QTest::newRow("Right Left then Up changes the day") << "><^" << QDate(2001, 5, 7);
        QTest::newRow("Left on the day stays on the day") << "<^" << QDate(2001, 5, 7);
        QTest::newRow("separator moves to the month") << "/^" << QDate(2001, 6, 6);
        QTest::newRow("digits replace the day") << "12" << QDate(2001, 5, 12);
        // 12 sets the day, the separator moves on and 09 sets the month: 6 May becomes 12
        // September.
        QTest::newRow("digits, separator, digits") << "12/09" << QDate(2001, 9, 12);
    }
    void keysWalkAndChangeTheParts()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *picker = new platform::DatePicker(&window);
        auto *after = new QLineEdit(&window);
        picker->move(0, 40);
        after->move(0, 80);
        picker->setValue(QDateTime(QDate(2001, 5, 6), QTime(14, 30, 5)));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Tab order follows the order of creation by default, so Tab goes from this box to the
        // picker and from there to the box made last.
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(picker->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == picker);
        for (const QChar key : keys) {
            QWidget *focus = QApplication::focusWidget();
            switch (key.unicode()) {
            case '<': QTest::keyClick(focus, Qt::Key_Left); break;
            case '>': QTest::keyClick(focus, Qt::Key_Right); break;
            case '^': QTest::keyClick(focus, Qt::Key_Up); break;
            case 'v': QTest::keyClick(focus, Qt::Key_Down); break;
            default: QTest::keyClick(focus, key.toLatin1()); break;
            }
        }
        // The time must come through untouched: changing a date part may not disturb 14:30:05.
        QCOMPARE(picker->value(), QDateTime(date, QTime(14, 30, 5)));
        // Tab leaves the picker at once, whatever part is selected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
    }

    void aClickOnAPartThenDigitsChangesThatPart_data()
    {
        // Counted from 0: 1 is the 6 of the day, 4 the 5 of the month and 8 the second 0 of the
        // year.
        QTest::addColumn<int>("character"); // where the click lands in "06/05/2001"
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day") << 1 << "12" << QDate(2001, 5, 12);
        QTest::newRow("month") << 4 << "11" << QDate(2001, 11, 6);
        QTest::newRow("year") << 8 << "1999" << QDate(1999, 5, 6);
    }
    void aClickOnAPartThenDigitsChangesThatPart()
    {
        QFETCH(int, character);
        QFETCH(QString, digits);
        QFETCH(QDate, date);
        platform::DatePicker picker;
        picker.resize(160, 30);
        picker.setValue(QDateTime(QDate(2001, 5, 6), QTime(0, 0)));
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QLineEdit *text = picker.findChild<QLineEdit *>();
        QVERIFY(text);
        // The first point whose cursor position is just after the character.
        const int y = text->height() / 2;
        int x = 0;
        while (x < text->width() && text->cursorPositionAt(QPoint(x, y)) <= character)
            ++x;
        // The search ends one point too far, so the click goes one back, to the last point that
        // still gives the position asked for. For the month that is position 4, between the 0 and
        // the 5 of "05".
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x - 1, y));
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), digits);
        QCOMPARE(picker.value().date(), date);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
