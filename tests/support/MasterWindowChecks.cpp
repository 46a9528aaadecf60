/*
 * Presses buttons in an open master window, reads its controls, and returns what differs from the
 * expected state as one text. An empty text means no difference, so a test compares the result
 * with "" and a failure prints its own reason. The mode checks rest on enablingMismatch(), which
 * holds the table of what is enabled when. The methods that press a button first note how many
 * message boxes the fixture's responder has recorded, queue the answers, press, and then judge
 * only the boxes added since. Those whose press may change or must keep the mode finish by
 * checking mode or enabling.
 */
#include "support/MasterWindowChecks.h"

#include "core/Module1.h"
#include "core/storage/Program.h"
#include "masters/MasterWindow.h"
#include "platform/ControlSet.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "support/WindowFixture.h"
#include "support/ScriptedResponder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>

namespace testing {

// These texts are compared with the shown boxes letter by letter, so they must stay spelled
// exactly as the windows show them.
const QString kDeleteInUse =
    QStringLiteral("Data exist in the other table! you can't delete this record");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete this record?");
const QString kDeleteQuestionTitle = QStringLiteral("Vardelon Catrering service");
const QString kDeleteRowGone = QStringLiteral("No records to delete");

namespace {
// Adds what is off to the list, when anything is (`step` names where it was seen).
void note(QStringList &wrong, const QString &what, const QString &step = QString())
{
    // An empty text is what a check returns when it found nothing, so results of nested checks can
    // be passed in without testing them first.
    if (!what.isEmpty())
        wrong << (step.isEmpty() ? what : step + ": " + what);
}
} // namespace

// The fixture is kept by reference and must outlive this object; the control names are its own
// copy.
MasterWindowChecks::MasterWindowChecks(WindowFixture &fixture, MasterControls controls)
    : f(fixture), m_controls(std::move(controls))
{
}

QString MasterWindowChecks::mode() const
{
    // The cast gives null both without a window and for a window of another class, so either case
    // yields a text that no expected mode matches.
    auto *master = qobject_cast<masters::MasterWindow *>(f.window());
    return master ? master->mode() : QStringLiteral("<no window>");
}

bool MasterWindowChecks::enabled(const QString &name) const
{
    // A control that is not found counts as disabled.
    QWidget *w = f.control(name);
    return w && w->isEnabled();
}

QStringList MasterWindowChecks::boxTexts() const
{
    // The first place belongs to the key box even in a window without one, so the other boxes keep
    // their positions and the length agrees with noTexts().
    QStringList texts{m_controls.keyBox.isEmpty() ? QString() : f.text(m_controls.keyBox)};
    for (const QString &box : m_controls.boxes)
        texts << f.text(box);
    return texts;
}

QStringList MasterWindowChecks::noTexts() const
{
    // The extra one is the key box's place: three other boxes give four empty texts.
    return QStringList(m_controls.boxes.size() + 1, QString());
}

QString MasterWindowChecks::modeTableMismatch(const QString &expectedMode) const
{
    // Only the empty mode means the default enabling; every other mode text is judged as editing.
    QString wrong = enablingMismatch(!expectedMode.isEmpty());
    if (mode() != expectedMode)
        wrong += " mode " + mode();
    return wrong;
}

QString MasterWindowChecks::enablingMismatch(bool editing) const
{
    QStringList wrong;
    // The word added is the state found, not the one wanted: "cmdAdd enabled" while editing means
    // that Add should have been off.
    const auto want = [&](const QString &name, bool on) {
        if (enabled(name) != on)
            wrong << name + (on ? " disabled" : " enabled");
    };
    for (const char *button : {"cmdAdd", "cmdUpdate", "cmdDelete"})
        want(button, !editing);
    for (const char *button : {"CmdSave", "cmdCancel"})
        want(button, editing);
    // The key box is off in both modes, since its number is proposed or picked and not typed.
    if (!m_controls.keyBox.isEmpty()) // a window without a key box names none
        want(m_controls.keyBox, false);
    for (const QString &box : m_controls.boxes)
        want(box, editing);
    want(m_controls.list, !editing);
    return wrong.join(", ");
}

QString MasterWindowChecks::controlMismatch(const QString &name, const QString &caption,
                                            const QString &tip, int limit) const
{
    QWidget *control = f.control(name);
    if (!control)
        return QStringLiteral("no control ") + name;
    QStringList wrong;
    if (control->toolTip() != tip)
        wrong << "tip " + control->toolTip();
    // A button carries its caption itself and has no limit, so it is done here and the limit given
    // is not compared.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->text() != caption)
            wrong << "caption " + button->text();
        return wrong.join(", ");
    }
    // All labels with this buddy are collected and compared as a list, so a missing label is
    // reported as well as a second one.
    QStringList labels;
    for (auto *label : f.window()->findChildren<QLabel *>())
        if (label->buddy() == control)
            labels << label->text();
    if (labels != QStringList{caption})
        wrong << "labels " + labels.join(" | ");
    // A control without this property gives 0 here; a multi-line box is asked through its own
    // method instead.
    int maxLength = control->property("maxLength").toInt();
    if (auto *multi = qobject_cast<platform::MultiLineBox *>(control))
        maxLength = multi->maxLength();
    if (maxLength != limit)
        wrong << "limit " + QString::number(maxLength);
    return wrong.join(", ");
}

QStringList MasterWindowChecks::headings() const
{
    QStringList result;
    // Without the list the result is empty, which differs from any headings a test expects.
    if (auto *list = f.control<platform::ReportList>(m_controls.list))
        for (int c = 0; c < list->columnCount(); ++c)
            result << list->listModel()->headerData(c, Qt::Horizontal).toString();
    return result;
}

bool MasterWindowChecks::hasLabel(const QString &text) const
{
    if (!f.window())
        return false;
    for (auto *label : f.window()->findChildren<QLabel *>())
        if (label->text() == text)
            return true;
    return false;
}

QString MasterWindowChecks::windowMismatch(const QString &name, const QString &caption,
                                           const QString &heading) const
{
    QWidget *window = f.window();
    if (!window)
        return QStringLiteral("no window");
    QStringList wrong;
    if (window->objectName() != name)
        wrong << "name " + window->objectName();
    if (window->windowTitle() != caption)
        wrong << "caption " + window->windowTitle();
    if (!hasLabel(heading))
        wrong << QStringLiteral("no heading");
    // A window placed in an MDI area has its QMdiSubWindow as parent, so a window standing on its
    // own fails the cast and is reported.
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!frame || !frame->isMaximized())
        wrong << QStringLiteral("not a maximised child window");
    return wrong.join(", ");
}

QString MasterWindowChecks::buttonsMismatch(Qt::Orientation orientation, const QString &frame) const
{
    QStringList wrong;
    QWidget *previous = nullptr;
    // The order of the names is the order expected on the screen, because each button is compared
    // only with the one before it.
    for (const char *name : {"cmdAdd", "CmdSave", "cmdUpdate", "cmdCancel", "cmdDelete"}) {
        QWidget *button = f.control(QLatin1String(name));
        if (!button)
            return QStringLiteral("no button ") + name;
        if (!frame.isEmpty() && button->parentWidget()->objectName() != frame)
            wrong << QString::fromLatin1(name) + " outside " + frame;
        if (previous) {
            // Positions are relative to the parent widget. Buttons at (10, 5) and (90, 5) stand in
            // a row; at (10, 5) and (10, 40) they stand in a column.
            const bool inRow = button->y() == previous->y() && button->x() > previous->x();
            const bool inColumn = button->x() == previous->x() && button->y() > previous->y();
            if (!(orientation == Qt::Horizontal ? inRow : inColumn))
                wrong << QString::fromLatin1(name) + " out of place";
        }
        previous = button;
    }
    return wrong.join(", ");
}

QString MasterWindowChecks::framesMismatch(Qt::Orientation orientation, const QString &title) const
{
    auto *details = f.control<QGroupBox>(QStringLiteral("fraDetails"));
    auto *buttons = f.control<QGroupBox>(QStringLiteral("fraButtons"));
    QWidget *list = f.control(m_controls.list);
    if (!details || !buttons || !list)
        return QStringLiteral("no frames or no list");
    QStringList wrong;
    if (details->title() != title)
        wrong << "title " + details->title();
    QStringList boxes = m_controls.boxes;
    if (!m_controls.keyBox.isEmpty())
        boxes.prepend(m_controls.keyBox);
    for (const QString &box : boxes)
        if (!f.control(box) || f.control(box)->parentWidget() != details)
            wrong << box + " outside fraDetails";
    // Touching edges are accepted: details at y 10 with height 100 allow the buttons' frame from y
    // 110 on.
    const bool placed = orientation == Qt::Horizontal
                            ? buttons->y() >= details->y() + details->height()
                            : buttons->x() >= details->x() + details->width();
    if (!placed)
        wrong << QStringLiteral("fraButtons out of place");
    note(wrong, buttonsMismatch(orientation, QStringLiteral("fraButtons")));
    // The list must clear the bottom of both frames, which matters when they stand side by side
    // with different heights.
    if (list->y() < details->y() + details->height() ||
        list->y() < buttons->y() + buttons->height())
        wrong << QStringLiteral("list not below the frames");
    return wrong.join(", ");
}

QString MasterWindowChecks::listMismatch(const QStringList &headings,
                                         const QList<QStringList> &rows) const
{
    auto *list = f.control<platform::ReportList>(m_controls.list);
    if (!list)
        return QStringLiteral("no list");
    QStringList wrong;
    if (this->headings() != headings)
        wrong << "headings " + this->headings().join(" | ");
    if (f.rows(m_controls.list) != rows)
        wrong << QStringLiteral("other rows");
    // A filled list starts with row 0 selected, an empty one with no selection, which is -1.
    if (list->selectedRow() != (rows.isEmpty() ? -1 : 0))
        wrong << "selected " + QString::number(list->selectedRow());
    return wrong.join(", ");
}

QString MasterWindowChecks::pressDelete(const QStringList &expected, platform::MsgAnswer answer)
{
    using platform::MsgAnswer;
    // Boxes recorded earlier in the test are left out by starting from this count.
    const qsizetype before = f.responder.boxes().size();
    // One answer is queued for each expected text, in the order the boxes should come, before the
    // press that opens them.
    for (const QString &text : expected)
        f.responder.expect(text == kDeleteQuestion ? answer : MsgAnswer::Ok);
    f.click(QStringLiteral("cmdDelete"));
    QStringList wrong;
    const QList<platform::MsgRecord> boxes = f.responder.boxes().mid(before);
    QStringList shown;
    // The form of each box shown is judged by its own text, even when that box was not expected.
    for (const auto &box : boxes) {
        shown << box.text;
        const bool question = box.text == kDeleteQuestion;
        const auto buttons = question ? platform::MsgButtons::YesNo : platform::MsgButtons::Ok;
        const auto icon = question ? platform::MsgIcon::Question : platform::MsgIcon::None;
        const QString title = question ? kDeleteQuestionTitle : core::programTitle();
        if (box.buttons != buttons || box.icon != icon || box.title != title)
            wrong << "form of \"" + box.text + "\"";
    }
    // The whole lists are compared, so a missing, an extra or a misplaced box is reported.
    if (shown != expected)
        wrong << "shown: " + shown.join(" | ");
    return wrong.join(", ");
}

QString MasterWindowChecks::boxesMismatch(qsizetype from, const QStringList &texts,
                                          platform::MsgIcon icon) const
{
    const QList<platform::MsgRecord> boxes = f.responder.boxes().mid(from);
    QStringList shown;
    QStringList wrong;
    for (const auto &box : boxes) {
        shown << box.text;
        if (box.buttons != platform::MsgButtons::Ok || box.icon != icon ||
            box.title != core::programTitle())
            wrong << "form of \"" + box.text + "\"";
    }
    // With other texts than expected, only the texts are reported; remarks on the form would then
    // concern the wrong boxes.
    if (shown != texts)
        return "shown: " + shown.join(" | ");
    return wrong.join(", ");
}

QString MasterWindowChecks::pressRefused(const QString &button, const QString &message)
{
    const qsizetype before = f.responder.boxes().size();
    f.responder.expect(platform::MsgAnswer::Ok);
    f.click(button);
    return boxesMismatch(before, {message}, platform::MsgIcon::None);
}

QString MasterWindowChecks::pressSaveRefused(const QString &message, const QString &focus)
{
    // Read before the press, because a refused save must leave the window in whichever mode it
    // was, adding or editing.
    const QString modeBefore = mode();
    QStringList wrong;
    note(wrong, pressRefused(QStringLiteral("CmdSave"), message));
    if (f.focused() != focus)
        wrong << "focus in " + f.focused();
    note(wrong, modeTableMismatch(modeBefore));
    return wrong.join(", ");
}

QString MasterWindowChecks::pressUpdateRefused(const QString &message)
{
    QStringList wrong;
    note(wrong, pressRefused(QStringLiteral("cmdUpdate"), message));
    // modeTableMismatch() cannot serve here: given "UPDATE" it would want the editing enabling,
    // and given "" it would object to the mode text.
    if (mode() != QLatin1String("UPDATE"))
        wrong << "mode " + mode();
    note(wrong, enablingMismatch(false));
    return wrong.join(", ");
}

QString MasterWindowChecks::leaveRefusedMismatch(const QString &box, const QString &message)
{
    using platform::MsgIcon;
    const QString modeBefore = mode();
    const qsizetype before = f.responder.boxes().size();
    QStringList wrong;
    // Two answers are queued, one for the box that Tab brings up and one for the box from the
    // press on Save.
    f.responder.expect(platform::MsgAnswer::Ok);
    f.responder.expect(platform::MsgAnswer::Ok);
    f.tab();
    note(wrong, boxesMismatch(before, {message}, MsgIcon::Information), "Tab");
    if (f.focused() != box)
        wrong << "Tab: focus in " + f.focused();
    // A press on Save does not leave the box either, so Save does not run.
    f.click(QStringLiteral("CmdSave"));
    // Counted from the same start as for Tab, so the message is expected twice: once from Tab and
    // once from this press. A third box would show that Save ran its own checks.
    note(wrong, boxesMismatch(before, {message, message}, MsgIcon::Information), "Save");
    if (f.focused() != box)
        wrong << "Save: focus in " + f.focused();
    note(wrong, modeTableMismatch(modeBefore), "Save");

    // Counting starts anew, and no answer is queued, because Cancel must bring up no box.
    const qsizetype beforeCancel = f.responder.boxes().size();
    f.click(QStringLiteral("cmdCancel"));
    note(wrong, boxesMismatch(beforeCancel, {}, MsgIcon::None), "Cancel");
    note(wrong, modeTableMismatch(QString()), "Cancel");
    return wrong.join(", ");
}

QString MasterWindowChecks::addMismatch(const QString &proposed)
{
    const qsizetype before = f.responder.boxes().size();
    // Only the refusal shows a box, so only then is an answer queued.
    if (proposed.isEmpty())
        f.responder.expect(platform::MsgAnswer::Ok);
    f.click(QStringLiteral("cmdAdd"));
    QStringList wrong;
    if (f.text(m_controls.keyBox) != proposed)
        wrong << "proposed " + f.text(m_controls.keyBox);
    const QStringList shown = proposed.isEmpty() ? QStringList{core::noFurtherNumberMessage()}
                                                 : QStringList();
    const QStringList texts = f.responder.texts().mid(before);
    if (texts != shown)
        wrong << "shown: " + texts.join(" | ");
    // With no number to propose, Add must leave the window in the default mode.
    note(wrong, modeTableMismatch(proposed.isEmpty() ? "" : "ADD"));
    return wrong.join(", ");
}

} // namespace testing
