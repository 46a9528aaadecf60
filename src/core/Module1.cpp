#include "core/Module1.h"
#include "core/WindowNames.h"

#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "platform/ControlSet.h"
#include "platform/DatePicker.h"
#include "platform/MessageBox.h"
#include "platform/MultiLineBox.h"
#include "platform/WindowTracker.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace core {

int ValidNum(int keyAscii)
{
    if ((keyAscii >= 48 && keyAscii <= 57) || keyAscii == 8)
        return keyAscii;
    return 0;
}

int ValidAlpha(int keyAscii)
{
    if ((keyAscii >= 65 && keyAscii <= 90) || (keyAscii >= 97 && keyAscii <= 122) ||
        keyAscii == 8 || keyAscii == 32)
        return keyAscii;
    return 0;
}

void ClearInputs(const platform::ControlSet &controls)
{
    using Kind = platform::ControlSet::Kind;
    for (const auto &control : controls.controls()) {
        QWidget *w = control.widget;
        if (!w)
            continue;
        switch (control.kind) {
        case Kind::TextBox:
        case Kind::MultiLineBox:
            platform::setBoxText(w, QString());
            break;
        case Kind::EditableCombo:
            static_cast<QComboBox *>(w)->setEditText(QString());
            break;
        case Kind::DropDownList:
            static_cast<QComboBox *>(w)->setCurrentIndex(-1);
            break;
        case Kind::DatePicker:
            static_cast<platform::DatePicker *>(w)->setValue(QDateTime::currentDateTime());
            break;
        case Kind::ReportList:
            break;
        }
    }
}

void EnableInputs(const platform::ControlSet &controls, bool enabled)
{
    using Kind = platform::ControlSet::Kind;
    for (const auto &control : controls.controls()) {
        QWidget *w = control.widget;
        if (!w)
            continue;
        switch (control.kind) {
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
    }
}

void initProgram(const QString &folder)
{
    setProgramFolder(folder);
    platform::setDefaultMsgTitle(programTitle());
}

void UnloadForms() { platform::WindowTracker::closeAllBut(QLatin1String(WindowName::frmMain)); }

bool runDb(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const Failure &e) {
        // A database failure, or a refusal of the window's own (a report's wrong value).
        platform::msgBox(e.text(), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    } catch (const std::exception &e) {
        // Anything else ends this piece of work, never the program.
        platform::msgBox(QStringLiteral("The program met an unexpected failure, and what was "
                                        "being done was not finished: %1")
                             .arg(QString::fromUtf8(e.what())),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    }
    return false;
}

} // namespace core
