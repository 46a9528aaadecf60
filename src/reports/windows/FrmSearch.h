#pragma once

#include "core/WindowRegistry.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;

namespace Ui {
class FrmSearch;
}

namespace platform {
class ReportList;
}

namespace reports {

// The search window: finds stored salaries, customer orders, customer invoices and
// supplier orders by a few filters, lists them, and hands the chosen one back to the
// window that edits it. A top-level window of its own, opened by name, never twice.
// On opening, on being brought forward and on every change of tab the focus goes to
// the first filter of the tab shown (the hint tab has none: to the tab strip); Tab and
// Shift+Tab walk the tab's filters, buttons and list, then the tab strip.
class FrmSearch : public QWidget, public core::FocusWhenBroughtForward
{
    Q_OBJECT
public:
    explicit FrmSearch(QWidget *parent = nullptr);
    ~FrmSearch() override;

    // Fills the filter lists from the tables and empties every filter text.
    void fillCombo();
    // Runs the statement with its bound values and shows its rows in the list, first
    // row selected: values trimmed, a missing value as "", the columns in dateColumns
    // as general date texts. On a database failure (its message shown) the list keeps
    // its rows and the result is false.
    bool fillGrid(const QString &statement, const QVariantList &values, platform::ReportList *list,
                  const QList<int> &dateColumns = {});

    // The four searches and the four hand-backs, as their buttons run them.
    void CmdSearch_Click();
    void CmdCOSearch_Click();
    void CmdCISearch_Click();
    void CmdSOSearch_Click();
    void CmdBack_Click();
    void CmdCoBack_Click();
    void CmdCIBack_Click();
    void CmdSOBack_Click();

    QWidget *focusWhenBroughtForward() override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    // The controls of the tab shown in Tab order, the tab strip last.
    QList<QWidget *> tabRing() const;
    void focusFirstFilter();
    // One filter of a search: its box, the condition it adds when its text is not
    // empty, and whether its value is a whole number (else text).
    struct Filter {
        QComboBox *box;
        const char *condition;
        bool number;
        QString caption; // names the filter in the message about a non-number
    };
    struct Search {
        const char *statement; // the tab's join, without conditions or order
        const char *order;
        QList<Filter> filters;
        platform::ReportList *list;
        QList<int> dateColumns;
    };
    void runSearch(const Search &search);
    // Brings the target window forward (opening it when closed); with rows in the
    // list, hands the chosen row to it and closes this window.
    void handBack(const char *target, platform::ReportList *list,
                  const std::function<bool(QWidget *target, int row)> &give);
    void setUpLooks();

    std::unique_ptr<Ui::FrmSearch> ui;
    // Each tab's filters, buttons and list, in Tab order (the hint tab has none).
    QList<QList<QWidget *>> m_tabControls;
};

} // namespace reports
