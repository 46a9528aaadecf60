/*
 * Holds helpers shared by the data windows: key filters, bulk changes to input controls, record
 * numbering and start-up settings. runDb is the common guard: work passed to it may throw, and the
 * caller gets a plain true or false after the user has seen the message.
 */
#include "core/Module1.h"
#include "core/WindowNames.h"

#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "platform/ControlSet.h"
#include "platform/MessageBox.h"
#include "platform/WindowTracker.h"


namespace core {

int ValidNum(int keyAscii)
{
    // For example, 53 ('5') comes back as 53, while 45 ('-') and 46 ('.') give 0.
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

void ClearInputs(const platform::ControlSet &controls) { controls.clearControls(); }

void EnableInputs(const platform::ControlSet &controls, bool enabled)
{
    controls.enableControls(enabled);
}

int proposeNextNumber(const QString &table, const QString &column)
{
    int number = 0;
    if (!runDb([&] { number = nextRecordNumber(table, column); }))
        return 0;
    // A failure has already shown its message and returned above, so 0 here can only mean that the
    // column has no further number. The user therefore sees one message in either case.
    if (number == 0)
        platform::msgBox(noFurtherNumberMessage());
    return number;
}

void initProgram(const QString &folder)
{
    setProgramFolder(folder);
    platform::setDefaultMsgTitle(programTitle());
}

void UnloadForms() { platform::WindowTracker::closeAllBut(QLatin1String(WindowName::frmMain)); }

bool runDb(const std::function<void()> &work)
{
    // Handlers are tried in order, so the one for Failure must stand first for its text to be
    // shown without the "unexpected failure" wording.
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
