#include "support/Previews.h"

#include "reports/engine/ReportPreview.h"

#include <QApplication>

namespace testing {

QList<reports::ReportPreview *> shownPreviews()
{
    QList<reports::ReportPreview *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<reports::ReportPreview *>(w);
            preview && preview->isVisible())
            list << preview;
    return list;
}

ClosePreviews::~ClosePreviews()
{
    for (reports::ReportPreview *preview : shownPreviews())
        preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
