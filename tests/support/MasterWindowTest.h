#pragma once

#include "support/MasterWindowChecks.h"
#include "support/MasterWindowFixture.h"

#include <QObject>
#include <QStringList>

#include <memory>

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

// The frame of a master window's test: a fresh fixture for every case, and the cases
// all master windows share, run with the window's own data. A test derives from it,
// adds rows with addRow(), and gives the data functions of the shared cases:
//   controls_data  name, caption (a button's text or a box's label), tip, limit
//   typing_data    box, typed, kept
//   deleting_data  through deletingColumns(), refused() and allowed()
class MasterWindowTest : public QObject
{
    Q_OBJECT
protected:
    explicit MasterWindowTest(MasterWindowUnderTest window);

    // Adds a row to the window's table with the given key and texts of the test's choice.
    virtual void addRow(int key) = 0;

    QWidget *open() { return f->open(m_window.menuPath); }

    // The columns of controls_data and typing_data.
    static void controlColumns();
    static void typingColumns();
    // The columns of deleting_data, then its rows. Rows 1 and 2 are added before each
    // case and row 1 is picked; `uses` are statements run before the window opens.
    static void deletingColumns();
    // A delete that a guard refuses: no question, row and boxes kept.
    static void refused(const char *name, const QStringList &uses);
    // The deletes no guard refuses, with the uses given (which must not hold row 1):
    // Yes deletes, No keeps, Yes on a row deleted meanwhile says so.
    static void allowed(const QStringList &uses);

    std::unique_ptr<MasterWindowFixture> f;
    std::unique_ptr<MasterWindowChecks> c;

private slots:
    void init();
    void cleanup();

    void controls();
    void emptyTable();
    void typing();
    void deleting();
    void numberLimit_data();
    void numberLimit();

private:
    MasterWindowUnderTest m_window;
};

} // namespace testing
