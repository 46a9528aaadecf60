#pragma once

#include <QList>

namespace reports {
class ReportPreview;
}

namespace testing {

// The report previews shown, in no particular order.
QList<reports::ReportPreview *> shownPreviews();

// Previews outlive the main window and every other window: a case that prints holds
// one of these, which closes them when the case ends.
struct ClosePreviews {
    ~ClosePreviews();
};

} // namespace testing
