#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace core {

// The controls a window enables in its default mode and those it enables while
// adding or editing: entering one disables the other's. A control listed in neither
// is left alone.
class ModeTable
{
public:
    void addDefaultMode(const QList<QWidget *> &controls);
    void addEditModes(const QList<QWidget *> &controls);

    // Applies the default mode (true) or an editing mode (false).
    void apply(bool defaultMode) const;

private:
    QList<QPointer<QWidget>> m_defaultMode;
    QList<QPointer<QWidget>> m_editModes;
};

// Enables or disables each control given (null pointers skipped).
void setAllEnabled(const QList<QWidget *> &controls, bool enabled);

} // namespace core
