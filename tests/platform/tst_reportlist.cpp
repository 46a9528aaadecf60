// The report-style list as the user meets it: keyboard picks, a selection that a list
// with rows never loses, rows added and removed without a refill, column widths.
#include "platform/ReportList.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

#include <memory>

namespace {
// Ids start at 1 while rows count from 0, so row 0 holds "1" and "Name 1", and row 29 holds "30".
// A count of 0 gives an empty list.
QList<QStringList> numberedRows(int count)
{
    QList<QStringList> rows;
    for (int r = 1; r <= count; ++r)
        rows << QStringList{QString::number(r), QStringLiteral("Name %1").arg(r)};
    return rows;
}
} // namespace

// Sends keys and clicks to a shown list, or calls its methods, and checks the selected row, the
// listClicked signals, the cell texts, the drawn pixels and the column widths. Tests that need a
// list make it with showList, which leaves it filled, shown and focused; cleanup destroys it after
// each case, so no rows, font or selection carry over. Signal spies are made after that setup, so
// that they count only what the test itself does.
class TestReportList : public QObject
{
    Q_OBJECT
    std::unique_ptr<platform::ReportList> list;

    // A shown list of `count` rows with the focus, its first row selected.
    void showList(int count)
    {
        list = std::make_unique<platform::ReportList>();
        list->resize(300, 200);
        list->setHeadings({"Id", "Name"});
        list->setRows(numberedRows(count));
        list->show();
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list.get()));
        list->setFocus();
    }
    QPoint rowCentre(int row) const
    {
        // The rectangle is in viewport coordinates, so a click at this point must go to the
        // viewport, not to the list.
        return list->visualRect(list->listModel()->index(row, 0)).center();
    }

private slots:
    void cleanup() { list.reset(); }

    void aKeyboardMoveIsAPick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("picks");
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 0 << 1 << 1;
        QTest::newRow("Down Down Up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 0 << 1 << 3;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << 0 << 29 << 1;
        QTest::newRow("End Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << 0 << 2;
        QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << 0 << -2 << 1;
        // No move, no signal: a pick follows a change of row, not the key press.
        QTest::newRow("Up on the first row") << QList<int>{Qt::Key_Up} << 0 << 0 << 0;
        // Typing 2 goes to the next row whose id starts with 2, which is row 1.
        QTest::newRow("typed first letter") << QList<int>{Qt::Key_2} << 0 << 1 << 1;
        QTest::newRow("Ctrl+Down")
            << QList<int>{Qt::Key_Down} << int(Qt::ControlModifier) << 1 << 1;
        // Ctrl+Space must neither take the selected row out of the selection nor count as a pick,
        // as the row does not change.
        QTest::newRow("Ctrl+Space")
            << QList<int>{Qt::Key_Space} << int(Qt::ControlModifier) << 0 << 0;
    }
    void aKeyboardMoveIsAPick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(int, selected);
        QFETCH(int, picks);
        showList(30);
        QSignalSpy picked(list.get(), &platform::ReportList::listClicked);
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
        // How many rows a page holds depends on the font and the style, so -2 stands for any row
        // past row 1.
        if (selected == -2) // a page further: somewhere below the first row
            QVERIFY(list->selectedRow() > 1);
        else
            QCOMPARE(list->selectedRow(), selected);
        QCOMPARE(list->currentIndex().row(), list->selectedRow());
        QCOMPARE(picked.size(), picks);
    }

    void aDisabledListPicksNothing()
    {
        showList(3);
        list->setEnabled(false);
        QSignalSpy picked(list.get(), &platform::ReportList::listClicked);
        // Sent to the list itself: a disabled widget gives up the focus, so
        // QApplication::focusWidget() would not return it.
        QTest::keyClick(list.get(), Qt::Key_Down);
        QCOMPARE(picked.size(), 0);
    }

    void aClickNeverLeavesTheListWithoutASelection_data()
    {
        QTest::addColumn<int>("row"); // -1: below the last row
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selected");
        QTest::newRow("below the rows") << -1 << 0 << 1;
        // Ctrl+click on a selected row would normally take it out of the selection; here row 1 has
        // to stay.
        QTest::newRow("Ctrl+click on the selected row") << 1 << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+click on another row") << 2 << int(Qt::ControlModifier) << 2;
        QTest::newRow("Shift+click below the rows") << -1 << int(Qt::ShiftModifier) << 1;
        QTest::newRow("a plain click") << 0 << 0 << 0;
    }
    void aClickNeverLeavesTheListWithoutASelection()
    {
        QFETCH(int, row);
        QFETCH(int, modifiers);
        QFETCH(int, selected);
        showList(3);
        // Row 1, not the first, is selected beforehand, so a case that expects 1 cannot pass by
        // the list falling back to its first row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(1));
        QCOMPARE(list->selectedRow(), 1);
        QSignalSpy clicks(list.get(), &platform::ReportList::listClicked);
        const QPoint at =
            row >= 0 ? rowCentre(row)
                     : QPoint(list->viewport()->width() / 2, list->viewport()->height() - 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        QCOMPARE(list->selectedRow(), selected);
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        // A click signals once even when it lands on no row or leaves the selection as it was. The
        // click that selected row 1 came before the spy.
        QCOMPARE(clicks.size(), 1);
    }

    void removingARowSelectsTheOneInItsPlace_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("left"); // the first column of the rows left
        QTest::newRow("first") << 3 << 0 << QStringList{"1", "Name 1"} << 0
                               << QStringList{"2", "3"};
        QTest::newRow("middle") << 3 << 1 << QStringList{"2", "Name 2"} << 1
                                << QStringList{"1", "3"};
        // Nothing follows row 2, so the selection goes to the row before it, row 1. When row 0
        // goes instead, the row that was 1 becomes row 0 and is selected.
        QTest::newRow("last") << 3 << 2 << QStringList{"3", "Name 3"} << 1 << QStringList{"1", "2"};
        QTest::newRow("the only row")
            << 1 << 0 << QStringList{"1", "Name 1"} << -1 << QStringList{};
        QTest::newRow("none selected") << 0 << -1 << QStringList{} << -1 << QStringList{};
    }
    void removingARowSelectsTheOneInItsPlace()
    {
        QFETCH(int, rows);
        QFETCH(int, removed);
        QFETCH(QStringList, cells);
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        showList(rows);
        list->selectRow(removed);
        QCOMPARE(list->removeSelectedRow(), cells);
        QCOMPARE(list->selectedRow(), selected);
        QStringList firsts;
        for (int r = 0; r < list->rowCount(); ++r) {
            firsts << list->text(r, 0);
            // Both columns must have moved up together: each name still carries the id of its own
            // row.
            QCOMPARE(list->text(r, 1), QStringLiteral("Name ") + list->text(r, 0));
        }
        QCOMPARE(firsts, left);
    }

    void appendedRowsKeepTheSelection()
    {
        showList(0);
        QCOMPARE(list->selectedRow(), -1);
        list->appendRow({"  7 ", "Line one\nline two", "beyond the columns"});
        QCOMPARE(list->selectedRow(), 0); // into an empty list: that row
        list->appendRow({"8"});
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(list->text(0, 0), QStringLiteral("7"));
        // The cell keeps its whole text; it is drawn on one line.
        QCOMPARE(list->text(0, 1), QStringLiteral("Line one\nline two"));
        QCOMPARE(list->listModel()->index(0, 1).data().toString(),
                 QStringLiteral("Line one line two"));
        QCOMPARE(list->text(1, 1), QString());
        list->selectRow(1);
        // The row given as one cell comes back as two, the missing one as an empty text.
        QCOMPARE(list->removeSelectedRow(), (QStringList{"8", ""}));
        // Removing the last row has put the selection on row 0; the new row takes index 1 without
        // drawing it away.
        list->appendRow({"9", "Nine"});
        QCOMPARE(list->text(1, 1), QStringLiteral("Nine"));
        QCOMPARE(list->selectedRow(), 0);
    }

    // The list draws its cells exactly as Qt's own item delegate draws them: texts that
    // fit and texts elided, empty cells, the selected row, with and without the focus.
    void cellsLookAsQtDrawsThem_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("without the focus") << false << true;
        QTest::newRow("with the focus") << true << true;
        QTest::newRow("disabled") << false << false;
    }
    void cellsLookAsQtDrawsThem()
    {
        QFETCH(bool, focused);
        QFETCH(bool, enabled);
        showList(0);
        list->resize(420, 260);
        list->setHeadings({"Id", "Name", "Address"});
        QList<QStringList> rows;
        // Every third name is left empty. Row 2, the one selected below, has id 21 and is one of
        // them, so an empty cell is drawn selected too.
        for (int r = 1; r <= 12; ++r)
            rows << QStringList{QString::number(r * 7), r % 3 ? QStringLiteral("Kh\u00e9er %1").arg(r) : QString(),
                                QStringLiteral("%1, Temple Street, a long way out of town").arg(r)};
        rows << QStringList{"x", QString(80, QLatin1Char('W')), "AVAWAy fi ffl"};
        list->setRows(rows);
        list->selectRow(2);
        if (focused)
            list->setFocus();
        else
            list->clearFocus();
        list->setEnabled(enabled);
        QApplication::processEvents();
        const QImage fast = list->viewport()->grab().toImage();
        // From here Qt's delegate draws the same list. A view does not take ownership of its
        // delegate, so the list is made the parent to have it deleted.
        list->setItemDelegate(new QStyledItemDelegate(list.get()));
        QApplication::processEvents();
        const QImage qt = list->viewport()->grab().toImage();
        QCOMPARE(fast.size(), qt.size());
        QVERIFY(fast == qt);
    }

    void setCellsTrimsBlanks()
    {
        platform::ReportListModel model;
        model.setHeadings({"A", "B"});
        // Only spaces at the ends go: the tab before b stops the trimming on the left, and the
        // newline stops it on the right once the space after it is gone.
        model.setCells({QStringLiteral("  a "), QStringLiteral("\tb\n ")});
        QCOMPARE(model.cell(0, 0), QStringLiteral("a"));
        QCOMPARE(model.cell(0, 1), QStringLiteral("\tb\n"));
    }

    // A column is as wide as the widest text of the first hundred rows (a margin added,
    // between the narrowest and widest widths), however often a text repeats.
    void columnWidthFollowsTheWidestText_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("widest");
        const QString wide(20, QLatin1Char('W'));
        QTest::newRow("repeated, the widest last")
            << QStringList{"Cook", "Cook", "Cook", "Cleaner", "Cook", wide} << wide;
        QTest::newRow("the widest repeated first") << QStringList{wide, wide, "Cook"} << wide;
        QTest::newRow("narrow texts") << QStringList{"a", "a", "b"} << "a";
        QTest::newRow("past the widest width")
            << QStringList{QString(200, QLatin1Char('W')), "Cook", wide}
            << QString(200, QLatin1Char('W'));
        // The wider text is the 101st row, at index 100, one past those that are measured.
        QStringList late(100, QStringLiteral("Cook"));
        late << wide;
        QTest::newRow("a wider text after the first hundred rows") << late << "Cook";
    }
    void columnWidthFollowsTheWidestText()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, widest);
        showList(0);
        QList<QStringList> rows;
        for (const QString &text : texts)
            rows << QStringList{"1", text};
        list->setRows(rows);
        const int text = QFontMetrics(list->font()).horizontalAdvance(widest);
        const int heading = list->header()->sectionSizeHint(1);
        // The wider of text and heading decides. A width of 200 gives 212; 50 gives 62, raised to
        // 110; 500 gives 512, cut to 420.
        QCOMPARE(list->columnWidth(1), qBound(110, qMax(text, heading) + 12, 420));
    }

    // A refill after the list's font has changed measures its texts in the new font.
    void columnWidthFollowsANewFont()
    {
        showList(0);
        const QString text = QStringLiteral("Kheer and Samosa");
        // This fill measures the text in the old font. A width remembered from it would be too
        // small for the second fill, which has the same text.
        list->setRows(QList<QStringList>{{"1", text}});
        QFont larger = list->font();
        larger.setPointSizeF(larger.pointSizeF() * 1.5);
        list->setFont(larger);
        list->setRows(QList<QStringList>{{"1", text}});
        const int width = QFontMetrics(larger).horizontalAdvance(text);
        const int heading = list->header()->sectionSizeHint(1);
        QCOMPARE(list->columnWidth(1), qBound(110, qMax(width, heading) + 12, 420));
    }

    void columnsWidenAfterEveryFill()
    {
        showList(0);
        const QString wide(60, QLatin1Char('W'));
        list->setRows(QList<QStringList>{{"1", "short"}});
        const int narrow = list->columnWidth(1);
        list->setRows(QList<QStringList>{{"1", "short"}, {"2", wide}});
        QVERIFY(list->columnWidth(1) > narrow);
        // Each fill works the widths out afresh, so the column also shrinks back once the wide
        // text is gone.
        list->setRows(QList<QStringList>{{"1", "short"}});
        QCOMPARE(list->columnWidth(1), narrow);
    }

    // A row appended to the list widens its columns to what a fill of the same rows
    // gives, into an empty list as after a fill.
    void appendedRowsWidenAsAFillDoes()
    {
        showList(0);
        // The widest name comes second: the third append must keep the column at that width, not
        // fit it to "Tikka".
        const QStringList rows[] = {{"1", "Soup"},
                                    {"2", "Chicken Sixty Five Special Platter"},
                                    {"3", "Tikka"}};
        QList<int> appended;
        for (const QStringList &row : rows) {
            list->appendRow(row);
            appended << list->columnWidth(1);
        }
        QCOMPARE(list->text(1, 1), rows[1].at(1));
        for (int count = 1; count <= 3; ++count) {
            list->setRows(QList<QStringList>(std::begin(rows), std::begin(rows) + count));
            QCOMPARE(appended.at(count - 1), list->columnWidth(1));
        }
        const int text = QFontMetrics(list->font()).horizontalAdvance(rows[1].at(1));
        QVERIFY(list->columnWidth(1) >= text);
    }

    void equalColumnWidthsShareTheWidth()
    {
        showList(2);
        list->setHeadings({"Id", "Name", "Hidden"});
        list->hideColumn(2);
        // Fitted to its text, column 1 would be far wider than column 0; equal widths have to
        // override that.
        list->setRows(QList<QStringList>{{"1", QString(60, QLatin1Char('W')), "x"}});
        list->setEqualColumnWidths(true);
        QCOMPARE(list->columnWidth(0), list->columnWidth(1));
        // Half the viewport each, as the hidden column takes no share; one pixel less is allowed.
        QVERIFY(list->columnWidth(0) >= list->viewport()->width() / 2 - 1);
        QCOMPARE(list->columnWidth(2), 0);
        list->resize(500, 200);
        // Lets the list take in its new size before the widths are read. With a viewport 498 wide,
        // each column then has 249.
        QApplication::processEvents();
        QCOMPARE(list->columnWidth(0), list->viewport()->width() / 2);
        // A refill with short texts must not bring back widths fitted to the texts.
        list->setRows(QList<QStringList>{{"1", "a", "x"}});
        QCOMPARE(list->columnWidth(1), list->viewport()->width() / 2);
    }
};

QTEST_MAIN(TestReportList)
#include "tst_reportlist.moc"
