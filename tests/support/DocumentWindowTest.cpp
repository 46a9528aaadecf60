#include "support/DocumentWindowTest.h"

#include "reports/engine/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace testing {

void chooseEntry(WindowFixture &f, const QString &combo, int index)
{
    auto *box = f.control<QComboBox>(combo);
    box->setFocus(Qt::OtherFocusReason);
    while (box->currentIndex() < index)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QApplication::processEvents();
}

void closePreviews()
{
    for (reports::ReportPreview *p : shownPreviews())
        p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
