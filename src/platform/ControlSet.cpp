/*
 * Keeps a list of a window's controls, each tagged with its kind, so that all can be emptied or
 * enabled in one call. The kind is fixed when a control is added and picks the treatment it gets
 * in clearControls and enableControls, both of which go through forEach. setBoxText and boxText
 * need no set: they find the type of a single box at run time.
 */
#include "platform/ControlSet.h"

#include "platform/DatePicker.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace platform {

void ControlSet::addTextBox(QLineEdit *box) { m_controls.append({Kind::TextBox, box}); }
void ControlSet::addMultiLineBox(MultiLineBox *box)
{
    m_controls.append({Kind::MultiLineBox, box});
}
// Editability is read once, here, so set it on the combo before adding it.
void ControlSet::addComboBox(QComboBox *combo)
{
    m_controls.append({combo->isEditable() ? Kind::EditableCombo : Kind::DropDownList, combo});
}
void ControlSet::addDatePicker(DatePicker *picker) { m_controls.append({Kind::DatePicker, picker}); }
void ControlSet::addReportList(ReportList *list) { m_controls.append({Kind::ReportList, list}); }

void ControlSet::clearControls(Dates dates) const
{
    forEach([dates](Kind kind, QWidget *w) {
        switch (kind) {
        case Kind::TextBox:
        case Kind::MultiLineBox:
            setBoxText(w, QString());
            break;
        case Kind::EditableCombo:
            // No entry stays chosen, so that choosing the one shown before counts as a choice.
            static_cast<QComboBox *>(w)->setCurrentIndex(-1);
            static_cast<QComboBox *>(w)->setEditText(QString());
            break;
        case Kind::DropDownList:
            static_cast<QComboBox *>(w)->setCurrentIndex(-1);
            break;
        case Kind::DatePicker:
            if (dates == Dates::SetToNow)
                static_cast<DatePicker *>(w)->setValue(QDateTime::currentDateTime());
            break;
        case Kind::ReportList:
            break;
        }
    });
}

// Date pickers and report lists keep their state; a window switches those itself.
void ControlSet::enableControls(bool enabled) const
{
    forEach([enabled](Kind kind, QWidget *w) {
        switch (kind) {
        case Kind::TextBox:
        case Kind::MultiLineBox:
        case Kind::EditableCombo:
        case Kind::DropDownList:
            w->setEnabled(enabled);
            break;
        case Kind::DatePicker:
        case Kind::ReportList:
            break;
        }
    });
}

// Goes through the controls in the order they were added and skips null ones, since the steps use
// the pointer untested.
void ControlSet::forEach(const std::function<void(Kind, QWidget *)> &step) const
{
    for (const Control &control : m_controls)
        if (QWidget *w = control.widget)
            step(control.kind, w);
}

ControlSet ControlSet::without(const QWidget *control) const
{
    ControlSet rest;
    for (const Control &c : m_controls)
        if (c.widget != control)
            rest.m_controls.append(c);
    return rest;
}

// A null box, a combo that is not editable or another type of widget is left alone without notice.
// On a line edit a changed text emits textChanged, so connected handlers run.
void setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *multi = qobject_cast<MultiLineBox *>(box))
        multi->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->isEditable())
        combo->setEditText(text);
}

// Reads any combo, also one that setBoxText does not write; null or another type gives an empty
// text.
QString boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *multi = qobject_cast<const MultiLineBox *>(box))
        return multi->text();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return QString();
}

} // namespace platform
