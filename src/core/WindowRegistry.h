#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace core {

// A child window of fixed size whose property of this name is true is framed without
// a minimise button as well as without a maximise button.
inline constexpr char kNoMinimizeButton[] = "noMinimizeButton";

// A window that chooses where the focus goes each time it is brought forward, instead
// of back where the user left it.
class FocusWhenBroughtForward
{
public:
    virtual ~FocusWhenBroughtForward() = default;
    virtual QWidget *focusWhenBroughtForward() = 0;
};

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
    // Forgets one window (tests that run a window without another).
    static void unregisterWindow(const QString &name);
    static void clear();

    static void setChildHost(ChildHost host);

    // Creates the named window, places it and shows it without waiting; nullptr when
    // no window of that name is registered (or a child window has no host).
    static QWidget *show(const QString &name);

    struct Shown {
        QWidget *window = nullptr; // nullptr when nothing could be shown
        bool opened = false;       // true: newly opened; false: an open one brought forward
    };
    // Brings the open window of that name forward (its main window activated and its
    // subwindow made active, or the top-level window raised and activated), or opens
    // it as show() does when none is open. The focus goes back where the user left it,
    // or where a FocusWhenBroughtForward window says.
    static Shown bringForwardOrOpen(const QString &name);

    // Makes a shown window the active one and gives the keyboard focus to it.
    static void activate(QWidget *window);
};


} // namespace core
