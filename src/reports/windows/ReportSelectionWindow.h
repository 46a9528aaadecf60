#pragma once

#include "reports/engine/ReportLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace reports {

// What a report selection window tells the base about itself. Pointers are the
// window's own controls, from its .ui.
struct SelectionSetup {
    enum class Kind {
        // Fixed size, title and close button only; Century Gothic labels; closes itself
        // once the preview is shown.
        Number,
        // Sizeable, with minimise and maximise; Verdana labels; once the preview is shown
        // every window but the main window is closed, this one included.
        Monthly
    };
    Kind kind = Kind::Number;
    // Peach window with an orange button; otherwise light grey.
    bool peach = false;

    // The window's name, under which it is registered and tracked.
    QString name;
    // The pick lists, in order: "Show Report" needs a trimmed text in each.
    QList<QComboBox *> picks;
    QList<QLabel *> labels;
    QAbstractButton *Command1 = nullptr;

    // Shown (OK, the program's title) when a pick list's trimmed text is empty.
    QString message;
    // The document printed, and the values its command takes, in order. Without
    // values, each pick list's text goes as it is.
    ReportLayout layout;
    std::function<QStringList()> values;
};

// The shared part of the seven report selection windows: a top-level window (not a
// dialog, so Enter and Escape do nothing of their own) with one or two pick lists and
// a "Show Report" button that checks the lists, prints the window's layout in a
// preview, and then closes the window (or, for the monthly windows, every window but
// the main window). A print that fails leaves everything open as it was.
//
// A window's constructor builds its controls, then calls setUpSelection() once; the
// number windows then fill their list with fillCombo(). The monthly windows call
// setUpMonthly() instead.
class ReportSelectionWindow : public QWidget
{
    Q_OBJECT
protected:
    explicit ReportSelectionWindow(QWidget *parent = nullptr);

    void setUpSelection(SelectionSetup setup);
    // The set-up of a monthly window: its month list (from its .ui) and its year list
    // (filled here), its labels and button, and the layout it prints.
    void setUpMonthly(const QString &name, QComboBox *month, QComboBox *year,
                      const QList<QLabel *> &labels, QAbstractButton *command,
                      const ReportLayout &layout);

    // Fills a pick list from a statement of one column on the shared connection, in
    // key order: the statement with " order by " and the key appended. Each value is
    // added as text and none is chosen. On a database failure (its message shown) the
    // list stays empty.
    static void fillCombo(QComboBox *list, const QString &statement, const QString &key);

private:
    // The years offered by the monthly windows: "2007" and "2008", then every later year
    // up to the current one; none chosen.
    static void fillYears(QComboBox *list);
    // A monthly window's values: the chosen month's position counted from 1, as text,
    // then the chosen year's text.
    static QStringList monthAndYear(const QComboBox *month, const QComboBox *year);

    void Command1_Click();
    bool choicesMissing() const;

    SelectionSetup m_setup;
};

} // namespace reports
