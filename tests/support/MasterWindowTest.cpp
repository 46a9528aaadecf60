/*
 * Runs the same tests on whichever master window its description names: an empty table, deleting a
 * record, and the largest number a record may have. The description supplies the table, key
 * column, controls and messages, while the checks object does the pressing and comparing. The
 * delete test takes its data rows from refused() and allowed(), which fill the columns made by
 * deletingColumns(), so the columns must be made first.
 */
#include "support/MasterWindowTest.h"

#include "core/Module1.h"

#include <QtTest>

using platform::MsgAnswer;

namespace testing {

// The base is initialised before the member, so it reads the menu path and controls before the
// description is moved away.
MasterWindowTest::MasterWindowTest(MasterWindowUnderTest window)
    : MasterWindowTestBase(window.menuPath, window.controls), m_window(std::move(window))
{
}

void MasterWindowTest::emptyTable()
{
    QVERIFY(open());
    QVERIFY(f->rows(m_window.controls.list).isEmpty());
    f->clickRow(m_window.controls.list, -1);
    QCOMPARE(c->boxTexts(), c->noTexts());

    // This leaves the mode text at "UPDATE", so the steps below also show that Delete and Add
    // still work after a refused Update.
    QCOMPARE(c->pressUpdateRefused(m_window.selectMessage), QString());

    QCOMPARE(c->pressDelete({m_window.noRowMessage}, MsgAnswer::Ok), QString());
    QCOMPARE(c->addMismatch("1"), QString());
}

void MasterWindowTest::deletingColumns()
{
    // The values streamed in refused() and allowed() must keep this order and these types; the
    // answer travels as an int and is cast back in deleting().
    QTest::addColumn<QStringList>("uses");
    QTest::addColumn<bool>("goneMeanwhile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("remains");
    QTest::addColumn<bool>("emptied");
}

void MasterWindowTest::refused(const char *name, const QStringList &uses)
{
    // A record in use is refused without a question, so the row remains and the boxes keep showing
    // it.
    QTest::newRow(name) << uses << false << int(MsgAnswer::Ok) << QStringList{kDeleteInUse}
                        << true << false;
}

void MasterWindowTest::allowed(const QStringList &uses)
{
    QTest::newRow("unused, Yes") << uses << false << int(MsgAnswer::Yes)
                                 << QStringList{kDeleteQuestion} << false << true;
    // Answering No keeps the row but still empties the boxes.
    QTest::newRow("unused, No") << uses << false << int(MsgAnswer::No)
                                << QStringList{kDeleteQuestion} << true << true;
    QTest::newRow("gone meanwhile, Yes") << uses << true << int(MsgAnswer::Yes)
                                         << QStringList{kDeleteQuestion, kDeleteRowGone} << false
                                         << true;
}

void MasterWindowTest::deleting()
{
    QFETCH(QStringList, uses);
    QFETCH(bool, goneMeanwhile);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, remains);
    QFETCH(bool, emptied);
    // Row 1 is the one deleted; row 2 shows that nothing else goes with it.
    addRow(1);
    addRow(2);
    core::Db &db = f->folder.db();
    for (const QString &statement : uses)
        db.execute(statement.toStdString().c_str());
    QVERIFY(open());
    const QString &list = m_window.controls.list;
    f->clickRow(list, 0);
    const QStringList picked = c->boxTexts();
    QCOMPARE(picked.first(), QStringLiteral("1"));
    // The row goes after it was picked, so the window still shows it when Delete is pressed.
    if (goneMeanwhile)
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 1")
                       .arg(m_window.table, m_window.keyColumn)
                       .toStdString()
                       .c_str());

    QCOMPARE(c->pressDelete(messages, MsgAnswer(answer)), QString());
    QCOMPARE(core::RecordExists(m_window.table, m_window.keyColumn, "1", "N"), remains);
    QCOMPARE(c->boxTexts(), emptied ? c->noTexts() : picked);
    QCOMPARE(c->modeTableMismatch(""), QString());
    // The list refilled after a delete; row 2 stays whatever happens.
    const QList<QStringList> rows = f->rows(list);
    QCOMPARE(rows.size(), remains ? 2 : 1);
    QCOMPARE(rows.last().first(), QStringLiteral("2"));
    if (emptied) // a row must be picked again first
        QCOMPARE(c->pressDelete({m_window.noRowMessage}, MsgAnswer::Ok), QString());
}

void MasterWindowTest::numberLimit_data()
{
    // Each row gives the largest number stored and the one Add should propose: 32767 leads to
    // 32768, after which there is none, written as "".
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("32767") << 32767 << "32768";
    QTest::newRow("32768, no further number") << 32768 << "";
}

void MasterWindowTest::numberLimit()
{
    QFETCH(int, largest);
    QFETCH(QString, proposed);
    addRow(largest);
    QVERIFY(open());
    QCOMPARE(c->addMismatch(proposed), QString());
}

} // namespace testing
