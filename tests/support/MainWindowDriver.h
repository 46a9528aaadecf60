#pragma once

#include "core/frmMain.h"

#include <QPointer>
#include <QStringList>

class QAction;
class QWidget;

namespace testing {

// Opens the main window as the program does after a login (the shared connection is
// opened on the program folder already set up) and drives its menu.
class MainWindowDriver
{
public:
    MainWindowDriver();
    ~MainWindowDriver();

    core::frmMain *window() const { return m_main; }

    // The menu action of a caption path, e.g. {"&Master", "&Supplier Details"}.
    QAction *action(const QStringList &menuPath) const;
    // Triggers the menu action and returns the window then open for it (nullptr when
    // the action is missing or disabled, or nothing opened).
    QWidget *trigger(const QStringList &menuPath);

private:
    QPointer<core::frmMain> m_main;
};

} // namespace testing
