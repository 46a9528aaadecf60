#pragma once

#include "support/MainWindowDriver.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace platform {
class ReportList;
}

namespace testing {

// A window opened through the main window's menu against a fresh database,
// with message boxes answered by a script. Seed rows through folder.db() before open().
class WindowFixture
{
public:
    // standIns: registers further windows (stand-ins for windows the program does not
    // have yet) after the program's own, before the main window builds its menu.
    explicit WindowFixture(const std::function<void()> &standIns = {});
    // The program's windows over the db1.mdb already in the folder `existing`.
    struct ExistingFolder {
        QString path;
    };
    explicit WindowFixture(const ExistingFolder &existing);
    ~WindowFixture();

    // Chooses the menu command and waits until the main window is active; the window
    // opened, or nullptr.
    QWidget *open(const QStringList &menuPath);
    QWidget *window() const { return m_window; }
    // Makes a window opened otherwise (by a button of another window) the one the
    // helpers below act on.
    void adopt(QWidget *window) { m_window = window; }

    template <typename T = QWidget> T *control(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QString text(const QString &box) const;

    // A mouse click on a button or box (the press runs the leave checks, as the user's does).
    void click(const QString &name);
    // Puts the focus in a box and types the text, key by key.
    void type(const QString &box, const QString &text);
    // A program-set text, as a pick or a hand-back would give it (runs no key filter).
    void setText(const QString &box, const QString &text);
    // Presses Tab in the box that has the focus.
    void tab();
    // A click on a row of the named list (or on its empty part when row is -1).
    void clickRow(const QString &list, int row);
    // The list's texts, row by row.
    QList<QStringList> rows(const QString &list) const;
    // The entries of the named combo box, in order.
    QStringList entries(const QString &combo) const;
    // The object name of the focused control (its box when an inner editor has it).
    QString focused() const;
    // Waits up to five seconds for an access key's click to bring about `done`; a box
    // nobody expected ends the wait at once (the step it refused would otherwise be
    // waited for in vain). Whether `done` holds.
    bool clickBrings(const std::function<bool()> &done) const;

private:
    // Every window is registered before the main window builds its menu.
    struct Registration {
        explicit Registration(const std::function<void()> &standIns);
    } m_registration;

public:
    ProgramFolder folder;
    ScriptedResponder responder;
    MainWindowDriver main;

private:
    QPointer<QWidget> m_window;
};

} // namespace testing
