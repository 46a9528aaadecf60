/*
 * Looks for visible previews among the application's top-level windows, and closes those found
 * when a ClosePreviews object goes.
 */
#include "support/Previews.h"

#include "reports/engine/ReportPreview.h"

#include <QApplication>
#include <QEvent>

namespace testing {

QList<reports::ReportPreview *> previews()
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
    for (reports::ReportPreview *preview : previews())
        preview->close();
    // A widget that deletes itself on close does so through a posted event; sending it now
    // destroys the preview before the next case starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testing
