/*
 * Keeps two groups of controls and switches them in opposition. The QPointer entries turn null
 * when a control is destroyed, so a table may outlive its controls.
 */
#include "core/ModeTable.h"

namespace core {

void ModeTable::addDefaultMode(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls)
        if (w)
            m_defaultMode.append(w);
}

void ModeTable::addEditModes(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls)
        if (w)
            m_editModes.append(w);
}

void ModeTable::apply(bool defaultMode) const
{
    for (const QPointer<QWidget> &w : m_defaultMode)
        if (w)
            w->setEnabled(defaultMode);
    // This loop runs last, so it decides for a control listed in both groups.
    for (const QPointer<QWidget> &w : m_editModes)
        if (w)
            w->setEnabled(!defaultMode);
}

void setAllEnabled(const QList<QWidget *> &controls, bool enabled)
{
    for (QWidget *w : controls)
        if (w)
            w->setEnabled(enabled);
}

} // namespace core
