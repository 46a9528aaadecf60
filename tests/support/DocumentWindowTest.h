#pragma once

// What the tests of the order and invoice windows share: their common messages, choosing
// a drop-down entry with the arrow keys, and the report previews a Print shows.
#include "support/Previews.h"
#include "support/WindowFixture.h"

#include <QList>
#include <QString>

namespace reports {
class ReportPreview;
}

namespace testing {

inline const QString kNoRecord = QStringLiteral("No Record found!!!");
inline const QString kAlreadyPresent = QStringLiteral("Item already present in Grid!!!");
// The master windows' question (MasterWindowChecks), with the stop icon here.
extern const QString kDeleteQuestion;

// Chooses the entry at `index` of a drop-down list with the arrow keys, as the user does.
void chooseEntry(WindowFixture &f, const QString &combo, int index);

// Closes every report preview shown.
void closePreviews();

} // namespace testing
