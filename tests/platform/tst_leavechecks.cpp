// Leave checks: a failing check keeps the focus and the control the user went for
// never acts; a passing check runs before that control's own action; exempt targets
// and closing the window run no check.
#include "platform/LeaveChecks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A small window: a checked box, a plain box, Save and an exempt Cancel, in that tab
// order, with a log of what ran.
class CheckedWindow : public QWidget
{
public:
    CheckedWindow()
    {
        setObjectName("CheckedWindow");
        checked = new QLineEdit(this);
        checked->setObjectName("TxtChecked");
        checked->setGeometry(10, 10, 120, 24);
        auto *label = new QLabel("&Other", this);
        label->setGeometry(140, 40, 60, 24);
        other = new QLineEdit(this);
        other->setObjectName("TxtOther");
        other->setGeometry(10, 40, 120, 24);
        label->setBuddy(other);
        save = new QPushButton("&Save", this);
        save->setGeometry(10, 80, 80, 28);
        cancel = new QPushButton("&Cancel", this);
        cancel->setGeometry(100, 80, 80, 28);
        setTabOrder(checked, other);
        setTabOrder(other, save);
        setTabOrder(save, cancel);
        resize(220, 120);
        connect(save, &QPushButton::clicked, this, [this] { log << "save"; });
        connect(cancel, &QPushButton::clicked, this, [this] { log << "cancel"; });
        checks = new platform::LeaveChecks(this);
        using Result = platform::LeaveChecks::Result;
        checks->attach(checked, platform::LeaveChecks::Handler([this](QWidget *target) {
                           log << "check";
                           targets << target;
                           return pass ? Result::Pass : moveOn ? Result::MoveOn : Result::Refuse;
                       }));
        checks->exempt(cancel);
    }

    QLineEdit *checked;
    QLineEdit *other;
    QPushButton *save;
    QPushButton *cancel;
    platform::LeaveChecks *checks;
    QStringList log;
    QList<QWidget *> targets;
    bool pass = true;
    bool moveOn = false; // when not passing: the focus moves on, the target does not act
};

// Shows the window active with the focus in the checked box.
bool showWithFocus(CheckedWindow &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    window.checked->setFocus();
    return window.checked->hasFocus();
}

// Clicks a widget as a user does: through its window, so that the press gives the focus
// the way a real press does.
void clickThroughWindow(QWidget *target)
{
    QWidget *top = target->window();
    const QPoint at = target->mapTo(top, target->rect().center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

class TestLeaveChecks : public QObject
{
    Q_OBJECT
private slots:
    void movesToAButton_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pass");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("focusKept");
        for (const char *way : {"mouse", "mouse via window", "access key"}) {
            const QString w = way;
            QTest::newRow(qPrintable(w + ", failing check, Save"))
                << w << "save" << false << QStringList{"check"} << true;
            QTest::newRow(qPrintable(w + ", passing check, Save"))
                << w << "save" << true << QStringList{"check", "save"} << false;
            QTest::newRow(qPrintable(w + ", failing check, exempt Cancel"))
                << w << "cancel" << false << QStringList{"cancel"} << false;
        }
    }
    void movesToAButton()
    {
        QFETCH(QString, way);
        QFETCH(QString, button);
        QFETCH(bool, pass);
        QFETCH(QStringList, log);
        QFETCH(bool, focusKept);
        CheckedWindow window;
        window.pass = pass;
        QVERIFY(showWithFocus(window));
        QPushButton *target = button == "save" ? window.save : window.cancel;
        if (way == "mouse") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (way == "mouse via window") {
            clickThroughWindow(target);
        } else {
            QTest::keyClick(&window, button == "save" ? Qt::Key_S : Qt::Key_C, Qt::AltModifier);
            // The access key's click comes a moment later.
            if (log.contains(button))
                QTRY_COMPARE(window.log, log);
            else
                QTest::qWait(300);
        }
        QCOMPARE(window.log, log);
        QCOMPARE(window.checked->hasFocus(), focusKept);
        if (window.log.contains("check"))
            QCOMPARE(window.targets, QList<QWidget *>{target});
    }

    void movesToABox_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("pass");
        for (const char *way : {"mouse", "mouse via window", "tab", "access key of label"})
            for (bool pass : {false, true})
                QTest::newRow(qPrintable(QString(way) + (pass ? ", passing" : ", failing")))
                    << QString(way) << pass;
    }
    void movesToABox()
    {
        QFETCH(QString, way);
        QFETCH(bool, pass);
        CheckedWindow window;
        window.pass = pass;
        QVERIFY(showWithFocus(window));
        if (way == "mouse")
            QTest::mouseClick(window.other, Qt::LeftButton);
        else if (way == "mouse via window")
            clickThroughWindow(window.other);
        else if (way == "tab")
            QTest::keyClick(window.checked, Qt::Key_Tab);
        else
            QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(window.log, QStringList{"check"});
        QCOMPARE(window.targets, QList<QWidget *>{window.other});
        QCOMPARE(window.checked->hasFocus(), !pass);
        QCOMPARE(window.other->hasFocus(), pass);
    }

    void tabToExemptRunsNoCheck_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::newRow("backtab to Cancel") << false;
        QTest::newRow("tab to Cancel") << true;
    }
    void tabToExemptRunsNoCheck()
    {
        QFETCH(bool, forward);
        CheckedWindow window;
        window.pass = false;
        if (forward)
            QWidget::setTabOrder(window.checked, window.cancel);
        QVERIFY(showWithFocus(window));
        // Backtab from the first control wraps round to the last, Cancel.
        QTest::keyClick(window.checked, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY(window.log.isEmpty());
        QVERIFY(window.cancel->hasFocus());
    }

    void backtabRunsTheCheck()
    {
        CheckedWindow window;
        window.pass = false;
        QWidget::setTabOrder(window.other, window.checked);
        QVERIFY(showWithFocus(window));
        QTest::keyClick(window.checked, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(window.log, QStringList{"check"});
        QCOMPARE(window.targets, QList<QWidget *>{window.other});
        QVERIFY(window.checked->hasFocus());
    }

    void staysInsideItsOwnControl()
    {
        CheckedWindow window;
        window.pass = false;
        QVERIFY(showWithFocus(window));
        QTest::mouseClick(window.checked, Qt::LeftButton);
        clickThroughWindow(window.checked);
        QTest::keyClicks(window.checked, "abc");
        QVERIFY(window.log.isEmpty());
        QCOMPARE(window.checked->text(), QStringLiteral("abc"));
    }

    void programAndClosingRunNoCheck()
    {
        CheckedWindow window;
        window.pass = false;
        QVERIFY(showWithFocus(window));
        // A focus change made by the program is no leave.
        window.other->setFocus();
        QVERIFY(window.other->hasFocus());
        window.checked->setFocus();
        // Another window taking the focus is none either.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.checked->hasFocus());
        QVERIFY(window.close());
        QVERIFY(window.log.isEmpty());
    }

    // A handler that shows a message without refusing: the focus reaches the control
    // moved to, whose own action (Save's click) does not happen.
    void moveOnGivesFocusWithoutAction_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"mouse on Save", "mouse via window on Save", "access key of Save",
                                "tab", "access key of label", "mouse on box"})
            QTest::newRow(way) << QString(way);
    }
    void moveOnGivesFocusWithoutAction()
    {
        QFETCH(QString, way);
        CheckedWindow window;
        window.pass = false;
        window.moveOn = true;
        QVERIFY(showWithFocus(window));
        QWidget *target = way.contains("Save") ? static_cast<QWidget *>(window.save) : window.other;
        if (way == "mouse on Save" || way == "mouse on box")
            QTest::mouseClick(target, Qt::LeftButton);
        else if (way == "mouse via window on Save")
            clickThroughWindow(target);
        else if (way == "access key of Save")
            QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
        else if (way == "tab")
            QTest::keyClick(window.checked, Qt::Key_Tab);
        else
            QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QTest::qWait(300); // an access key's click would come by now
        QCOMPARE(window.log, QStringList{"check"});
        QCOMPARE(window.targets, QList<QWidget *>{target});
        QVERIFY(target->hasFocus());
        // The check has been left behind: the next click acts.
        clickThroughWindow(window.save);
        QCOMPARE(window.log, (QStringList{"check", "save"}));
    }

    void failingCheckOnlyRefusesWhileItFails()
    {
        CheckedWindow window;
        window.pass = false;
        QVERIFY(showWithFocus(window));
        clickThroughWindow(window.save);
        QCOMPARE(window.log, QStringList{"check"});
        window.pass = true;
        clickThroughWindow(window.save);
        QCOMPARE(window.log, (QStringList{"check", "check", "save"}));
        // The focus has left the checked box: a further click runs no check.
        clickThroughWindow(window.save);
        QCOMPARE(window.log, (QStringList{"check", "check", "save", "save"}));
    }
};

QTEST_MAIN(TestLeaveChecks)
#include "tst_leavechecks.moc"
