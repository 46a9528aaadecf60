/*
 * Builds a modal QMessageBox from the requested buttons and icon and turns the clicked button back
 * into a MsgAnswer. The title is settled first, then an installed responder gets the whole request
 * and its answer is returned before any widget is made. The default title and the responder are
 * plain globals with no locking, shared by every call.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace platform {

namespace {
QString g_title;
// Borrowed, never deleted here: whoever installs a responder keeps it alive until it is replaced
// or removed.
MsgResponder *g_responder = nullptr;

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void setDefaultMsgTitle(const QString &title) { g_title = title; }
QString defaultMsgTitle() { return g_title; }

MsgResponder *setMsgResponder(MsgResponder *responder)
{
    MsgResponder *previous = g_responder;
    g_responder = responder;
    return previous;
}

MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    MsgRecord box{text, buttons, icon, title.isEmpty() ? g_title : title};
    if (g_responder)
        return g_responder->answer(box);

    QMessageBox mb(qtIcon(icon), box.title, text, QMessageBox::NoButton,
                   QApplication::activeWindow());
    // Buttons the chosen set lacks stay null, and the answer is worked out below from which are
    // set.
    QPushButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr;
    switch (buttons) {
    case MsgButtons::Ok:
        ok = mb.addButton(QMessageBox::Ok);
        mb.setDefaultButton(ok);
        mb.setEscapeButton(ok);
        break;
    case MsgButtons::OkCancel:
        ok = mb.addButton(QMessageBox::Ok);
        cancel = mb.addButton(QMessageBox::Cancel);
        mb.setDefaultButton(ok);
        mb.setEscapeButton(cancel);
        break;
    case MsgButtons::YesNo:
        yes = mb.addButton(QMessageBox::Yes);
        no = mb.addButton(QMessageBox::No);
        mb.setDefaultButton(yes);
        mb.setEscapeButton(no);
        break;
    case MsgButtons::YesNoCancel:
        yes = mb.addButton(QMessageBox::Yes);
        no = mb.addButton(QMessageBox::No);
        cancel = mb.addButton(QMessageBox::Cancel);
        mb.setDefaultButton(yes);
        mb.setEscapeButton(cancel);
        break;
    }
    // Wide enough to show its whole title, as the system's own boxes are.
    if (auto *grid = qobject_cast<QGridLayout *>(mb.layout())) {
        QFont titleFont = mb.font();
        titleFont.setBold(true);
        const int width = QFontMetrics(titleFont).horizontalAdvance(box.title) + 120;
        // An empty row across all columns widens the box through its layout, because QMessageBox
        // fixes its own size from that layout. A title 300 pixels wide asks for 420.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    mb.exec();
    QAbstractButton *pressed = mb.clickedButton();
    // The null test matters: in an Ok box yes is null, so a null pressed would otherwise match it
    // and answer Yes.
    if (pressed && pressed == yes)
        return MsgAnswer::Yes;
    if (pressed && pressed == no)
        return MsgAnswer::No;
    if (pressed && pressed == cancel)
        return MsgAnswer::Cancel;
    if (pressed && pressed == ok)
        return MsgAnswer::Ok;
    // Closed without a button: the escape answer.
    if (cancel)
        return MsgAnswer::Cancel;
    // Reached only without a Cancel button, so YesNo gives No and Ok falls through to Ok.
    if (no)
        return MsgAnswer::No;
    return MsgAnswer::Ok;
}

} // namespace platform
