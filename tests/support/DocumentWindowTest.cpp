#include "support/DocumentWindowTest.h"

#include "reports/engine/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace testing {

void chooseEntry(WindowFixture &f, const QString &combo, int index)
{
    auto *box = f.control<QComboBox>(combo);
    if (!box) {
        QTest::qFail(qPrintable(QStringLiteral("no drop-down list %1").arg(combo)), __FILE__,
                     __LINE__);
        return;
    }
    box->setFocus(Qt::OtherFocusReason);
    // Each arrow key moves the entry by one; one that moves nothing (the list is disabled,
    // too short, or the key went elsewhere) ends the choosing as a failure, not a wait.
    while (box->currentIndex() != index) {
        const int before = box->currentIndex();
        QWidget *focus = QApplication::focusWidget();
        if (focus)
            QTest::keyClick(focus, before < index ? Qt::Key_Down : Qt::Key_Up);
        if (box->currentIndex() == before) {
            QTest::qFail(qPrintable(QStringLiteral("entry %1 of %2 cannot be chosen: it shows "
                                                   "entry %3 of %4, the keys go to %5")
                                        .arg(index)
                                        .arg(combo)
                                        .arg(before)
                                        .arg(box->count())
                                        .arg(focus ? f.focused() : QStringLiteral("nothing"))),
                         __FILE__, __LINE__);
            return;
        }
    }
    QApplication::processEvents();
}

void closePreviews()
{
    for (reports::ReportPreview *p : shownPreviews())
        p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
