#pragma once

// What the tests of the order and invoice windows share: their common messages, choosing
// a drop-down entry with the arrow keys, and the report previews a Print shows.
#include "support/Previews.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace reports {
class ReportPreview;
}

namespace testing {

inline const QString kNoRecord = QStringLiteral("No Record found!!!");
inline const QString kAlreadyPresent = QStringLiteral("Item already present in Grid!!!");
// The master windows' question (MasterWindowChecks), with the stop icon here.
extern const QString kDeleteQuestion;

// Chooses the entry at `index` of a drop-down list with the arrow keys, as the user does;
// fails the test when the keys cannot reach it.
void chooseEntry(WindowFixture &f, const QString &combo, int index);

// Closes every report preview shown.
void closePreviews();

// What the order and invoice window fixtures share: the window opened from its menu
// command on a fresh program folder, and the user's way of choosing an entry.
class DocumentFixture
{
public:
    explicit DocumentFixture(const QStringList &menu) : m_menu(menu) {}

    // Opens the window; from then on a message box that the test neither answered nor
    // read fails it.
    QWidget *show()
    {
        f->responder.failOnUnread(true);
        return f->open(m_menu);
    }
    // Chooses the entry at `index` of a drop-down list with the arrow keys.
    void choose(const QString &combo, int index) { chooseEntry(*f, combo, index); }
    bool enabled(const QString &name) const { return f->control(name)->isEnabled(); }
    QList<QStringList> stored(const char *statement) { return storedRows(f->folder.db(), statement); }

    static QList<reports::ReportPreview *> previews() { return shownPreviews(); }
    static void closePreviews() { testing::closePreviews(); }

    std::unique_ptr<WindowFixture> f;

private:
    QStringList m_menu;
};

} // namespace testing
