#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QComboBox;

namespace platform {

class MultiLineBox;
class DatePicker;
class ReportList;

// The input controls of one window, in the window's own order. Clearing and
// enabling a window's inputs touch exactly these controls.
class ControlSet
{
public:
    enum class Kind { TextBox, MultiLineBox, DropDownList, EditableCombo, DatePicker, ReportList };

    struct Control {
        Kind kind;
        QPointer<QWidget> widget;
    };

    void addTextBox(QLineEdit *box);
    void addMultiLineBox(MultiLineBox *box);
    // A combo box: a drop-down list when not editable, else an editable combo.
    void addComboBox(QComboBox *combo);
    void addDatePicker(DatePicker *picker);
    void addReportList(ReportList *list);

    const QList<Control> &controls() const { return m_controls; }

    // What clearing does with the date pickers.
    enum class Dates { SetToNow, Keep };
    // Empties the text boxes and editable combos, deselects the drop-down lists and
    // sets the date pickers to now (or leaves them); report-style lists are left alone.
    void clearControls(Dates dates = Dates::SetToNow) const;
    // Enables or disables the text boxes and combo boxes only.
    void enableControls(bool enabled) const;
    // The same controls, in the same order, without this one.
    ControlSet without(const QWidget *control) const;

private:
    // Runs a step for each control that still exists, in order.
    void forEach(const std::function<void(Kind, QWidget *)> &step) const;

    QList<Control> m_controls;
};

// Sets a text box's text, single- or multi-line alike; the change handler runs.
void setBoxText(QWidget *box, const QString &text);
QString boxText(const QWidget *box);

} // namespace platform
