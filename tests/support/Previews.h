#pragma once

#include <QList>

namespace reports {
class ReportPreview;
}

namespace testing {

// The report previews shown now.
QList<reports::ReportPreview *> previews();

// Previews outlive the main window and every other window: close them when a case ends.
struct ClosePreviews {
    ~ClosePreviews();
};

} // namespace testing
