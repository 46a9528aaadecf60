#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace core {

// Windows are opened by name: the program registers every window's constructor here,
// so that a window can open another without depending on it.
class WindowRegistry
{
public:
    enum class Placement {
        Child,   // inside the main window's MDI area, maximised
        TopLevel // a window of its own, not parented to the main window
    };
    using Factory = std::function<QWidget *()>;
    // Places a child window in the main window (set by the main window while it exists).
    using ChildHost = std::function<void(QWidget *)>;

    static void registerWindow(const QString &name, Placement placement, Factory factory);
    static bool isRegistered(const QString &name);
    static void clear();

    static void setChildHost(ChildHost host);

    // Creates the named window, places it and shows it without waiting; nullptr when
    // no window of that name is registered (or a child window has no host).
    static QWidget *show(const QString &name);
};

// Implemented by a window that can receive a record handed back by the search window.
class HandBackReceiver
{
public:
    virtual ~HandBackReceiver() = default;
    virtual void receiveHandBack(const QStringList &values) = 0;
};

} // namespace core
