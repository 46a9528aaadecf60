#pragma once

#include <QObject>

#include <functional>

class QInputMethodEvent;
class QWidget;

namespace platform {

// A key filter over character codes: returns the code to pass, or 0 to drop the key.
using KeyFilterFunction = std::function<int(int)>;

// Applies a key filter to the characters typed into a box, or committed by an input
// method. Only typed characters are filtered (navigation, Delete, Tab, Enter and
// Escape pass); text pasted from the box's own menu or set by the program is not.
// Control-key combinations that would type or paste are dropped; select all, copy
// and undo work; access keys (Alt with a letter) keep working, and Alt with a key that
// no access key takes types nothing.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    KeyFilter(KeyFilterFunction filter, QObject *parent);

    // Installs a filter on the box; the box owns it.
    static void install(QWidget *box, KeyFilterFunction filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterCommit(QInputMethodEvent *event);
    KeyFilterFunction m_filter;
};

} // namespace platform
