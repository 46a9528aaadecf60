#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

namespace platform {

// Checks that run when the focus is about to leave a control for another control
// of the same window: a mouse press on the other control, Tab or Backtab, or an
// access key. A failing check keeps the focus where it is and swallows the press
// or key, so the other control never acts; a passing check lets the move go on,
// so it runs before the other control's own action. Exempt targets (the Cancel
// buttons) never run a check. Closing the window, or moving the focus from the
// program, runs none.
//
// A leave handler that shows a message without refusing the move (a lookup that finds
// a duplicate) answers MoveOn: the focus goes on to the other control, which does not
// act, since the message took the click or key that was under way.
class LeaveChecks : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Pass,   // the focus moves on and the other control acts
        Refuse, // the focus stays (or where the check put it); the other control does not act
        MoveOn  // the focus moves on (or where the check put it); the other control does not act
    };
    // The check gets the control the focus is moving to (for Tab and Backtab the next
    // control in the tab order, nullptr when there is none) and returns false to keep
    // the focus.
    using Check = std::function<bool(QWidget *target)>;
    using Handler = std::function<Result(QWidget *target)>;

    explicit LeaveChecks(QWidget *window);
    ~LeaveChecks() override;

    void attach(QWidget *control, Check check);
    void attach(QWidget *control, Handler handler);
    void exempt(QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterMousePress(QWidget *widget);
    QWidget *controlOf(QWidget *widget) const;
    QWidget *focusedControl() const;
    bool isExempt(QWidget *target) const;
    QWidget *tabTarget(QWidget *from, bool forward) const;
    // Runs the check of control for a move to target and places the focus by its result.
    Result leave(QWidget *control, QWidget *target);

    QPointer<QWidget> m_window;
    QHash<QWidget *, Handler> m_checks;
    QSet<QWidget *> m_exempt;
    bool m_running = false;
    // A mouse press gives the focus to the pressed control before the press itself is
    // delivered; the control it came from is kept here until the press arrives.
    QPointer<QWidget> m_pressLeft;
    QPointer<QWidget> m_pressTo;
    // The widget whose press a check refused, until its release.
    QPointer<QWidget> m_refusedPress;
};

} // namespace platform
