#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowSet.h"

#include <QStringList>

namespace reports {

class ReportPreview;

// Lays the data out in the layout and shows it in a new preview window, without
// waiting for it; the preview keeps its own copy of the pages.
ReportPreview *showReport(const ReportLayout &layout, const ReportData &data);

// A print as every print button runs it: the layout's command runs with the values
// (as text, in parameter order) on a fresh DataEnvironment1, the layout is shown in a
// new preview without waiting, and the data environment is released. A failure (a
// value that must be a number and is not, an unusable db1.mdb, a database error) is
// shown in a message box with the program's title, and no preview is shown.
// Returns the preview, or nullptr after a failure.
//
//     reports::printReport(reports::DataReport14());
//     reports::printReport(reports::DataReport6(), {TxtOrderNo->text()});
ReportPreview *printReport(const ReportLayout &layout, const QStringList &values = {});

} // namespace reports
