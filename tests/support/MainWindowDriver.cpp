#include "support/MainWindowDriver.h"

#include "core/frmMain.h"
#include "platform/WindowTracker.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace testing {

MainWindowDriver::MainWindowDriver() : m_main(core::frmMain::open())
{
    if (m_main)
        QApplication::processEvents();
}

MainWindowDriver::~MainWindowDriver()
{
    // Every window the test opened goes with the main window.
    platform::WindowTracker::closeAllBut(QStringLiteral("FRMMAIN"));
    delete m_main.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAction *MainWindowDriver::action(const QStringList &menuPath) const
{
    return m_main ? m_main->menuAction(menuPath) : nullptr;
}

QWidget *MainWindowDriver::trigger(const QStringList &menuPath)
{
    QAction *menuAction = action(menuPath);
    if (!menuAction || !menuAction->isEnabled())
        return nullptr;
    menuAction->trigger();
    // Windows closed by the command go now, so that only the new one is found.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString name = menuAction->property("windowName").toString();
    if (!name.isEmpty())
        if (QWidget *found = platform::WindowTracker::find(name))
            return found;
    return m_main ? m_main->lastOpened() : nullptr;
}

} // namespace testing
