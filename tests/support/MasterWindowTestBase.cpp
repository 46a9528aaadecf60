/*
 * Each case runs between init() and cleanup(), which build and drop a fixture of its own, so no
 * rows, windows or queued answers pass from one case to the next. The cases open the window
 * through its menu path and compare it with the fetched data row, whose columns the two column
 * functions declare under the names the cases fetch.
 */
#include "support/MasterWindowTestBase.h"

#include <QtTest>

namespace testing {

MasterWindowTestBase::MasterWindowTestBase(QStringList menuPath, MasterControls controls)
    : m_menuPath(std::move(menuPath)), m_controls(std::move(controls))
{
}

void MasterWindowTestBase::init()
{
    f = std::make_unique<WindowFixture>();
    c = std::make_unique<MasterWindowChecks>(*f, m_controls);
}

void MasterWindowTestBase::cleanup()
{
    // Both counts are read while the responder still lives, and compared after the teardown: a
    // failing QCOMPARE returns at once and would skip whatever followed it.
    const int unexpected = f->responder.unexpected();
    const int pending = f->responder.pending();
    // The checks were built on *f, so they go before it.
    c.reset();
    f.reset();
    QCOMPARE(unexpected, 0);
    QCOMPARE(pending, 0);
}

void MasterWindowTestBase::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(int, limit);
    QVERIFY(open());
    QCOMPARE(c->controlMismatch(name, caption, tip, limit), QString());
}

void MasterWindowTestBase::typing()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QVERIFY(open());
    f->click("cmdAdd");
    f->type(box, typed);
    QCOMPARE(f->text(box), kept);
}

void MasterWindowTestBase::controlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // a button's text, or the label of a box
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("limit");       // a box's maxLength; 0 for a button
}

void MasterWindowTestBase::typingColumns()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
}

} // namespace testing
