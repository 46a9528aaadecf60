#include "core/frmSplash.h"
#include "ui_frmSplash.h"

#include "core/FrmLogin.h"
#include "core/Letterhead.h"
#include "core/WindowNames.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"

#include <QMouseEvent>

namespace core {

frmSplash::frmSplash(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::frmSplash>())
{
    ui->setupUi(this);
    ui->Label2->setText(letterheadLines().join(QLatin1Char('\n')));
    setObjectName(QLatin1String(core::WindowName::frmSplash));
    setAttribute(Qt::WA_DeleteOnClose);
    // No title bar and no place in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(size());
    platform::WindowTracker::track(this);
    ui->Frame1->installEventFilter(this);

    platform::centreOnScreen(this);

    Timer1.setInterval(7);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1.start();
}

frmSplash::~frmSplash() = default;

void frmSplash::Timer1_Timer()
{
    const int value = ui->ProgressBar1->value() + 1;
    ui->ProgressBar1->setValue(value);
    ui->Label1->setText(QString::number(value) + QLatin1Char('%'));
    if (value == 100)
        openLogin();
}

void frmSplash::Frame1_Click() { openLogin(); }

void frmSplash::openLogin()
{
    Timer1.stop();
    // The login window is shown before the splash goes, so that the program never
    // stands without a window.
    FrmLogin::open();
    close();
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    // Only the frame's own surface takes a click: presses on the picture, the texts
    // and the progress bar reach the frame too, but lie on one of its children.
    if (watched == ui->Frame1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool onSurface = mouse->button() == Qt::LeftButton &&
                               ui->Frame1->childAt(mouse->position().toPoint()) == nullptr;
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressedOnFrame = onSurface;
        } else if (m_pressedOnFrame) {
            m_pressedOnFrame = false;
            if (onSurface)
                Frame1_Click();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace core
