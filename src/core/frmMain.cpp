/*
 * Builds the main window, connects its menu to windows opened by name and draws its background. A
 * menu action goes through openWindow to the WindowRegistry, which creates the window and hands
 * child windows back to placeChild through the host set in the constructor. That host lives
 * exactly as long as this window does. Windows must be registered before the constructor runs,
 * because wireMenu decides there which commands are enabled. A resize of the MDI viewport comes in
 * through eventFilter and redraws the background.
 */
#include "core/frmMain.h"
#include "ui_frmMain.h"

#include "core/Module1.h"
#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramStarter.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace core {

namespace {

// Each menu command and the window it opens; unload closes every other window first.
struct Command {
    // The object name of a QAction in the form, by which wireMenu finds it; it is not the caption
    // the user sees.
    const char *action;
    const char *window;
    bool unload;
};
// Rows with false leave the other windows open, so their own window may be open already and is
// then reused.
constexpr Command kCommands[] = {
    {"MnuCustomer", WindowName::FrmCustomer, true},
    {"MnuSupplier", WindowName::FrmSupplier, true},
    {"MnuWorkerDetails", WindowName::FrmWorkerDetails, true},
    {"MnuWorkerType", WindowName::FrmWorkType, true},
    {"MnuRawMaterial", WindowName::FrmRawMaterialDet, true},
    {"MnuMenuCategory", WindowName::FrmMenuCatgory, true},
    {"MnuMenu", WindowName::FrmMenu, true},
    {"MnuCustOrder", WindowName::FrmCustOrder, true},
    {"MnuCustInvoice", WindowName::FrmCustIn, true},
    {"MnuSuppOrder", WindowName::FrmSuppOrder, true},
    {"MnuSalary", WindowName::FrmWorkerSalary, true},
    {"MnuSuppInvoice", WindowName::FrmSuppInv, true},
    {"MnuSearch", WindowName::FrmSearch, true},
    {"MnuCustInvRpt", WindowName::FrmCustInvReport, true},
    {"MnuOrderReports", WindowName::FrmCustOrdReport, true},
    {"MnuWrkSalRpt", WindowName::FrmWorkerSalaryRpt, true},
    {"MnuOrderReport", WindowName::FrmMnthOrdReport, true},
    {"MnuMonSuppOrder", WindowName::FrmMonSuppOrd, true},
    {"MnuSuppOrdReport", WindowName::SuppOrdReport, false},
    {"MnuSuppInvReport", WindowName::FrmSuppInvReport, false},
    {"MnuAboutUs", WindowName::frmAbout, true},
};

const QColor kBackColour(224, 224, 224);

// Calculators of the common desktops, in the order they are looked for.
const QStringList kCalculators = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
    QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
    QStringLiteral("qalculate-gtk"),    QStringLiteral("qalculate-qt"),
    QStringLiteral("xcalc"),
};

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::frmMain>()),
      m_picture(QStringLiteral(":/background.png"))
{
    ui->setupUi(this);
    setObjectName(QLatin1String(WindowName::frmMain));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::WindowTracker::track(this);

    ui->MDIClient->viewport()->installEventFilter(this);
    paintBackground();

    WindowRegistry::setChildHost([this](QWidget *window) { placeChild(window); });
    wireMenu();
}

// The host's lambda holds this pointer, so it must go with the window. From then on
// WindowRegistry::show() returns nullptr for a child window instead of calling into a destroyed
// object.
frmMain::~frmMain() { WindowRegistry::setChildHost({}); }

frmMain *frmMain::open()
{
    try {
        OpenConnection();
    } catch (const DbError &e) {
        platform::msgBox(e.text(), platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        platform::endProgram(1);
        return nullptr;
    }
    // The window has no parent and no owner here: WA_DeleteOnClose, set in the constructor, frees
    // it when it closes.
    auto *window = new frmMain;
    // Centred on the screen when restored.
    platform::centreOnScreen(window);
    window->showMaximized();
    return window;
}

void frmMain::wireMenu()
{
    for (const Command &command : kCommands) {
        auto *action = findChild<QAction *>(QLatin1String(command.action));
        Q_ASSERT(action);
        const QString name = QLatin1String(command.window);
        const bool unload = command.unload;
        action->setProperty("windowName", name);
        // A command whose window is not part of the program stays disabled.
        action->setEnabled(WindowRegistry::isRegistered(name));
        // The name and the flag are captured by value because both locals are gone when the action
        // is triggered.
        connect(action, &QAction::triggered, this, [this, name, unload] { openWindow(name, unload); });
    }
    connect(ui->MnuCalculator, &QAction::triggered, this, &frmMain::ShowCalculator);
    connect(ui->Mnuexit, &QAction::triggered, this, &frmMain::confirmExit);
}

void frmMain::openWindow(const QString &name, bool unload)
{
    if (unload) {
        // This must come before show(), which makes a new window each time without looking for an
        // open one.
        UnloadForms();
        m_lastOpened = WindowRegistry::show(name);
    } else {
        // A command that closes nothing brings its window forward when it is open.
        m_lastOpened = WindowRegistry::bringForwardOrOpen(name).window;
    }
}

void frmMain::placeChild(QWidget *window)
{
    // This makes the frame the window's parent. The registry relies on that right after this call,
    // when it looks for a QMdiSubWindow as the parent to make it active.
    QMdiSubWindow *frame = ui->MDIClient->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(window->windowIcon());
    // A window that closes itself takes its frame with it, once it is gone.
    connect(window, &QObject::destroyed, frame, &QWidget::close, Qt::QueuedConnection);
    // A window of fixed size keeps it; every other child window opens maximised.
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    // setFixedSize() makes both limits equal, for example 400x300 and 400x300. An unconstrained
    // widget has a minimum of 0x0 and a far larger maximum, so it takes the other branch.
    if (fixedSize) {
        Qt::WindowFlags flags = frame->windowFlags() & ~Qt::WindowMaximizeButtonHint;
        // A fixed dialog border drops the minimise button too.
        if (window->property(kNoMinimizeButton).toBool())
            flags &= ~Qt::WindowMinimizeButtonHint;
        // Changing window flags can hide a widget, so show() has to follow.
        frame->setWindowFlags(flags);
        frame->show();
    } else {
        frame->showMaximized();
    }
}

QWidget *frmMain::lastOpened() const { return m_lastOpened; }

QAction *frmMain::menuAction(const QStringList &captionPath) const
{
    QList<QAction *> actions = menuBar()->actions();
    QAction *found = nullptr;
    // Each round searches one menu level and then steps into the submenu of the match. Captions
    // must match exactly, including the "&" of the access key. An empty path runs no round and
    // gives nullptr.
    for (const QString &caption : captionPath) {
        found = nullptr;
        for (QAction *action : actions)
            if (!action->isSeparator() && action->text() == caption) {
                found = action;
                break;
            }
        if (!found)
            return nullptr;
        // An action without a submenu leaves an empty list, so a path that goes on beyond it ends
        // in nullptr.
        actions = found->menu() ? found->menu()->actions() : QList<QAction *>();
    }
    return found;
}

// Triggering the action rather than opening the window directly keeps these calls on the menu's
// own path, with the unload flag from kCommands.
void frmMain::ShowSuppInvoice() { ui->MnuSuppInvoice->trigger(); }
void frmMain::ShowSearch() { ui->MnuSearch->trigger(); }
void frmMain::ShowSuppOrdReport() { ui->MnuSuppOrdReport->trigger(); }
void frmMain::ShowSuppInvReport() { ui->MnuSuppInvReport->trigger(); }

void frmMain::ShowCalculator()
{
    const QString calculator = platform::findProgram(kCalculators);
    if (calculator.isEmpty()) {
        platform::msgBox(QStringLiteral("No calculator program was found on this computer. "
                                        "Install one (for example gnome-calculator or "
                                        "galculator) to use this command."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    if (!platform::startProgram(calculator))
        platform::msgBox(QStringLiteral("The calculator %1 could not be started.").arg(calculator),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void frmMain::confirmExit()
{
    // Any answer other than Yes leaves the program running.
    if (platform::msgBox(QStringLiteral("Do you want to exit"), platform::MsgButtons::YesNo,
                         platform::MsgIcon::None) == platform::MsgAnswer::Yes)
        platform::endProgram(0);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->MDIClient->viewport() && event->type() == QEvent::Resize)
        paintBackground();
    // The event is passed on even after a redraw, because returning true would keep the resize
    // from the viewport itself.
    return QMainWindow::eventFilter(watched, event);
}

// A pixmap used as a background brush is repeated as tiles. The canvas is therefore made as large
// as the viewport, so that the picture appears once, and has to be made again after each resize.
// The minimum of 1x1 avoids a null pixmap, which cannot be painted on.
void frmMain::paintBackground()
{
    // The picture in the middle of the client area on the light grey of the window.
    const QSize area = ui->MDIClient->viewport()->size().expandedTo(QSize(1, 1));
    QPixmap canvas(area);
    canvas.fill(kBackColour);
    // If the picture could not be loaded, the plain grey canvas is used.
    if (!m_picture.isNull()) {
        QPainter painter(&canvas);
        // An 800x600 area and a 600x400 picture give (100, 100). A picture wider than the area
        // gives a negative x, so both sides are cut off about equally; the same holds for the
        // height.
        const QPoint topLeft((area.width() - m_picture.width()) / 2,
                             (area.height() - m_picture.height()) / 2);
        painter.drawPixmap(topLeft, m_picture);
    }
    // The painter has ended with its block by now, so the canvas is finished before the brush
    // takes it.
    ui->MDIClient->setBackground(canvas);
}

} // namespace core
