#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// One message box as it was asked for; the title is the one actually shown.
struct MsgRecord {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

// Answers message boxes instead of the user (window tests install one).
class MsgResponder
{
public:
    virtual ~MsgResponder() = default;
    virtual MsgAnswer answer(const MsgRecord &box) = 0;
};

// Shows a modal message box and returns the button pressed. An empty title shows
// the program's title. While a responder is installed no box appears: the responder answers.
MsgAnswer msgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString &title = QString());

// The title shown by every box that has none of its own.
void setDefaultMsgTitle(const QString &title);
QString defaultMsgTitle();

// Installs (or, with nullptr, removes) the responder; returns the previous one.
MsgResponder *setMsgResponder(MsgResponder *responder);

} // namespace platform
