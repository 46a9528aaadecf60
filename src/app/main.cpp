#include "app/wiring/Wiring.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "core/frmSplash.h"
#include "platform/DesktopKeys.h"
#include "platform/PanelCache.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("vardelon"));
    application.setWindowIcon(QIcon(QStringLiteral(":/logo.png")));
    // The program ends when its last window closes (the main window's child windows
    // close with it; the windows of their own may stay open after it).
    application.setQuitOnLastWindowClosed(true);
    // Enter presses a focused button; an access key that nothing takes types nothing.
    platform::DesktopKeys::install();
    platform::installPanelCache();
    core::initProgram(QCoreApplication::applicationDirPath());
    app::installFontSubstitutions();
    app::registerAllWindows();

    // Nothing runs before the splash; the login window opens the database.
    (new core::frmSplash)->show();
    return application.exec();
}
