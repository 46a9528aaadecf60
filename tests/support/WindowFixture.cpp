/*
 * Builds the program around one window. The members come up in the order declared: registration,
 * folder and database, responder, main window; they go in reverse. open() keeps the window it gets
 * in m_window, and the helpers find controls in it by object name and drive them with simulated
 * mouse and key events. m_window is a QPointer, so once the window is deleted the lookups find
 * nothing.
 */
#include "support/WindowFixture.h"

#include "app/wiring/Wiring.h"
#include "core/frmMain.h"
#include "platform/ControlSet.h"
#include "platform/DesktopKeys.h"
#include "platform/PanelCache.h"
#include "platform/ReportList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace testing {

WindowFixture::Registration::Registration(const std::function<void()> &standIns)
{
    app::registerAllWindows();
    // Calling an empty std::function throws, and standIns is empty by default.
    if (standIns)
        standIns();
    // The program's keyboard and style, as main() installs them.
    platform::DesktopKeys::install();
    platform::installPanelCache();
}

WindowFixture::WindowFixture(const std::function<void()> &standIns) : m_registration(standIns) {}

WindowFixture::WindowFixture(const ExistingFolder &existing)
    : m_registration({}), folder(existing.path)
{
}

WindowFixture::~WindowFixture() = default;

QWidget *WindowFixture::open(const QStringList &menuPath)
{
    // Keyboard focus needs an active window. If the wait times out, nothing is chosen and m_window
    // keeps its former value.
    if (!main.window() || !QTest::qWaitForWindowActive(main.window()))
        return nullptr;
    m_window = main.trigger(menuPath);
    QApplication::processEvents();
    // Running the events may already have deleted the window; the QPointer then gives nullptr.
    return m_window;
}

QString WindowFixture::text(const QString &box) const
{
    return platform::boxText(control(box));
}

void WindowFixture::click(const QString &name)
{
    QWidget *widget = control(name);
    // A missing control is passed over without a failure, so a wrong name shows only in what the
    // test checks next.
    if (!widget)
        return;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

void WindowFixture::type(const QString &box, const QString &text)
{
    QWidget *widget = control(box);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    // Keys go to the widget that really took the focus, which can be an editor inside the named
    // box.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : widget, text);
}

void WindowFixture::setText(const QString &box, const QString &text)
{
    platform::setBoxText(control(box), text);
}

void WindowFixture::tab()
{
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Tab);
    QApplication::processEvents();
}

void WindowFixture::clickRow(const QString &list, int row)
{
    auto *view = control<platform::ReportList>(list);
    if (!view)
        return;
    // The point for row -1: in a viewport of 200 by 100 it is (100, 98), which is empty only while
    // the rows do not reach the bottom.
    QPoint at(view->viewport()->width() / 2, view->viewport()->height() - 2);
    if (row >= 0) {
        // A row below the visible part is scrolled to first, as the user does.
        const QModelIndex index = view->listModel()->index(row, 0);
        view->scrollTo(index);
        // visualRect() depends on the scroll position, so it is asked after scrollTo().
        at = view->visualRect(index).center();
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

QList<QStringList> WindowFixture::rows(const QString &list) const
{
    QList<QStringList> result;
    auto *view = control<platform::ReportList>(list);
    if (!view)
        return result;
    for (int r = 0; r < view->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < view->columnCount(); ++c)
            row << view->text(r, c);
        result << row;
    }
    return result;
}

QStringList WindowFixture::entries(const QString &combo) const
{
    QStringList result;
    if (auto *box = control<QComboBox>(combo))
        for (int i = 0; i < box->count(); ++i)
            result << box->itemText(i);
    return result;
}

QString WindowFixture::focused() const
{
    // Climbs from the focus widget to the nearest named one, passing over names Qt gives its inner
    // parts: from a spin box's "qt_spinbox_lineedit" it goes on to the spin box.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

bool WindowFixture::clickBrings(const std::function<bool()> &done) const
{
    // done() is asked again because the wait may have ended on a box. The count is not reset here,
    // so an unexpected box from earlier in the case also ends the wait.
    return QTest::qWaitFor([&] { return done() || responder.unexpected() > 0; }) && done();
}

} // namespace testing
