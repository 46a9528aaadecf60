/*
 * Runs a layout's command on a short-lived data environment, splits the result into pages and
 * shows them in a preview window.
 */
#include "reports/engine/Print.h"

#include "core/Module1.h"
#include "reports/engine/DataEnvironment1.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportRenderer.h"

namespace reports {

ReportPreview *showReport(const ReportLayout &layout, const ReportData &data)
{
    auto *preview = new ReportPreview(paginate(layout, data));
    preview->show();
    preview->activateWindow();
    return preview;
}

ReportPreview *printReport(const ReportLayout &layout, const QStringList &values)
{
    DataEnvironment1 environment;
    ReportPreview *preview = nullptr;
    // The query and the pagination both run inside runDb, and preview is assigned last, so a throw
    // in either leaves it null.
    core::runDb([&] { preview = showReport(layout, environment.run(layout.command, values)); });
    environment.release();
    return preview;
}

} // namespace reports
