/*
 * Builds a named window with its text box and hands it to the tracker last, when name and content
 * are in place.
 */
#include "support/TestWindow.h"

#include "platform/WindowTracker.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace testing {

TestWindow::TestWindow(const QString &name) : m_box(new QLineEdit(this))
{
    setObjectName(name);
    // Closing destroys the window and its box, so pointers to them must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_box->setObjectName(QStringLiteral("TxtTyped"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_box);
    layout->addStretch();
    platform::WindowTracker::track(this);
}

} // namespace testing
