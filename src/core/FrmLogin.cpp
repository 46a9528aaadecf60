/*
 * Shows the login window, checks the typed name and password through the database, and hands over
 * to the main window on a match. open() builds the window and must get true from load() before
 * showing it, because load() makes the connection that Command1_Click reads. That connection sits
 * in a function-local static and not in the window, so it outlives the window.
 */
#include "core/FrmLogin.h"
#include "ui_FrmLogin.h"

#include "core/storage/Database.h"
#include "core/Module1.h"
#include "core/storage/Password.h"
#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "core/WindowNames.h"
#include "core/frmMain.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"


namespace core {

namespace {
// The login window's own connection: opened when the window loads, kept to the end
// of the program.
std::unique_ptr<Db> &loginConnection()
{
    static std::unique_ptr<Db> db;
    return db;
}
} // namespace

FrmLogin::FrmLogin(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FrmLogin>())
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmLogin));
    // Closing deletes the object, so a window has to be made with new, as open() does, and the
    // pointer open() returns is dead once the window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    QFont title = ui->Label3->font();
    title.setPointSizeF(15.75);
    ui->Label3->setFont(title);
    platform::WindowTracker::track(this);

    connect(ui->Command1, &QPushButton::clicked, this, &FrmLogin::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &FrmLogin::Command2_Click);

    platform::centreOnScreen(this);
}

FrmLogin::~FrmLogin() = default;

FrmLogin *FrmLogin::open()
{
    auto *window = new FrmLogin;
    if (!window->load()) {
        // The window was never shown or closed, so delete-on-close has not acted and it is freed
        // here.
        delete window;
        return nullptr;
    }
    window->show();
    window->ui->txtname->setFocus();
    return window;
}

bool FrmLogin::load()
{
    ui->txtname->setText(QStringLiteral("Ulvessa"));
    // The first connection of the run: it creates a missing database file.
    try {
        loginConnection() = std::make_unique<Db>(databasePath(), Db::OpenMode::CreateIfMissing);
    } catch (const DbError &e) {
        platform::msgBox(e.text(), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        platform::endProgram(1);
        return false;
    }
    return true;
}

void FrmLogin::Command1_Click()
{
    const QString name = trimBlanks(ui->txtname->text());
    const QString password = ui->txtpass->text();
    bool matched = false;
    const bool ran = runDb([&] {
        if (!loginConnection())
            throw DbError("The login window has no database connection.");
        matched = loginMatches(*loginConnection(), name, password);
    });
    // False means the check itself failed and runDb has already shown why. That is kept apart from
    // a wrong password, and both boxes keep their text.
    if (!ran)
        return;
    if (!matched) {
        platform::msgBox(QStringLiteral("invalid user"), platform::MsgButtons::Ok);
        ui->txtname->clear();
        ui->txtpass->clear();
        ui->txtname->setFocus();
        return;
    }
    // If the main window does not open, this one stays for another try.
    if (frmMain::open())
        close();
}

void FrmLogin::Command2_Click()
{
    if (platform::msgBox(QStringLiteral("Do you want to exit"), platform::MsgButtons::YesNo) ==
        platform::MsgAnswer::Yes)
        platform::endProgram(0);
}

} // namespace core
