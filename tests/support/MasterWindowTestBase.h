#pragma once

#include "support/MasterWindowChecks.h"
#include "support/WindowFixture.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace testing {

// The frame of every master window's test, with or without a key box: a fresh fixture
// and checks for every case, and the cases that need no key box, run with the window's
// own data. A test derives from it (through MasterWindowTest when its window has a key
// box) and gives the data functions of these cases:
//   controls_data  name, caption (a button's text or a box's label), tip, limit
//   typing_data    box, typed, kept
class MasterWindowTestBase : public QObject
{
    Q_OBJECT
protected:
    MasterWindowTestBase(QStringList menuPath, MasterControls controls);

    QWidget *open() { return f->open(m_menuPath); }

    // The columns of controls_data and typing_data.
    static void controlColumns();
    static void typingColumns();

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<MasterWindowChecks> c;

private slots:
    void init();
    void cleanup();

    void controls();
    void typing();

private:
    QStringList m_menuPath;
    MasterControls m_controls;
};

} // namespace testing
