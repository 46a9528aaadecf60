#pragma once

#include "support/MasterWindowTestBase.h"

#include <QStringList>

namespace testing {

// What a master window's test tells about its window.
struct MasterWindowUnderTest {
    QStringList menuPath;
    QString table;
    QString keyColumn;
    MasterControls controls;
    QString selectMessage; // Update with no row picked
    QString noRowMessage;  // Delete with no row picked
};

// The frame of the test of a master window with a key box: the cases of
// MasterWindowTestBase, and those that rest on the key box (a number proposed at Add,
// a row picked by its number, a message on Delete with none picked). A test derives
// from it, adds rows with addRow(), and gives the data functions of
// MasterWindowTestBase's cases and deleting_data, through deletingColumns(), refused()
// and allowed().
class MasterWindowTest : public MasterWindowTestBase
{
    Q_OBJECT
protected:
    explicit MasterWindowTest(MasterWindowUnderTest window);

    // Adds a row to the window's table with the given key and texts of the test's choice.
    virtual void addRow(int key) = 0;

    // The columns of deleting_data, then its rows. Rows 1 and 2 are added before each
    // case and row 1 is picked; `uses` are statements run before the window opens.
    static void deletingColumns();
    // A delete that a guard refuses: no question, row and boxes kept.
    static void refused(const char *name, const QStringList &uses);
    // The deletes no guard refuses, with the uses given (which must not hold row 1):
    // Yes deletes, No keeps, Yes on a row deleted meanwhile says so.
    static void allowed(const QStringList &uses);

private slots:
    void emptyTable();
    void deleting();
    void numberLimit_data();
    void numberLimit();

private:
    MasterWindowUnderTest m_window;
};

} // namespace testing
