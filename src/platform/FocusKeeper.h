#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// Where the focus goes when the program greys out the control that has it: to the
// first enabled input (text box, drop-down list, combo, date picker) or report-style
// list of its window in Tab order, never to a button; with none, to the window itself.
// Qt would move it on to the next control in Tab order as if the user had pressed Tab;
// here the move is the program's (Qt::OtherFocusReason), so nothing that answers the
// user's own Tab (the item buttons of a document window) takes it for one.
class FocusKeeper : public QObject
{
    Q_OBJECT
public:
    // Installs the filter on the running application, once.
    static void install();

    // The control of `window` that takes the focus when its focused control is greyed
    // out; nullptr when it has none.
    static QWidget *firstInput(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    // The focus Qt is handing on, and where it goes instead.
    QPointer<QWidget> m_handedTo;
    QPointer<QWidget> m_instead;
};

} // namespace platform
