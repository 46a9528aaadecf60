#include "app/wiring/Wiring.h"
#include "core/Database.h"
#include "core/Program.h"
#include "platform/MessageBox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("vardelon"));
    core::initProgram(QCoreApplication::applicationDirPath());
    app::installFontSubstitutions();
    app::registerAllWindows();

    // The first connection of the run creates a missing database file.
    try {
        core::Db db(core::databasePath(), core::Db::OpenMode::CreateIfMissing);
    } catch (const core::DbError &e) {
        platform::msgBox(e.text(), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        return 1;
    }
    platform::msgBox(QStringLiteral("The database %1 is open.").arg(core::databasePath()),
                     platform::MsgButtons::Ok, platform::MsgIcon::Information);
    return 0;
}
