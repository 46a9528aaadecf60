#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

// The program's open windows, shown or hidden, in the order they were opened.
class WindowTracker
{
public:
    // Registers a window while it exists; a window that survives closeAllBut stays out
    // of its reach (the report previews).
    static void track(QWidget *window, bool closedByUnload = true);
    static void untrack(QWidget *window);

    static QList<QWidget *> openWindows();
    // The first open window with this object name (case ignored), or nullptr.
    static QWidget *find(const QString &name);

    // Closes every tracked window whose name, upper-cased, differs from keepName,
    // asking nothing. A window shown inside an MDI area closes with its frame.
    static void closeAllBut(const QString &keepName);

    // Closes one window (its MDI frame, when it has one) and forgets it.
    static void closeWindow(QWidget *window);
};

} // namespace platform
