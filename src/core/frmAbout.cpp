/*
 * Shows a fixed-size dialog with the program title and, on request, starts the system-information
 * program. StartSysInfo asks GetKeyValue for the program's location in up to two places, starts
 * what it finds and shows a message when nothing was started. GetKeyValue reads through the shared
 * key-value source and turns text or a number into a QString. The dialog deletes itself on
 * closing, so it must be created with new.
 */
#include "core/frmAbout.h"
#include "ui_frmAbout.h"

#include "core/storage/Program.h"
#include "core/WindowNames.h"
#include "platform/MessageBox.h"
#include "platform/ProgramStarter.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace core {

namespace {
// The largest value the lookup reads, in bytes.
constexpr int kValueBuffer = 1024;

// Starts a program file that must exist.
bool startFile(const QString &program)
{
    return QFileInfo(program).isFile() && platform::startProgram(program);
}
} // namespace

frmAbout::frmAbout(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::frmAbout));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    platform::WindowTracker::track(this);

    setWindowTitle(QStringLiteral("About ") + programTitle());
    connect(ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    ui->cmdOK->setFocus();

    platform::centreOnScreen(this);
}

frmAbout::~frmAbout() = default;

void frmAbout::StartSysInfo()
{
    using platform::KeyRoot;
    QString sysInfoPath;
    bool started = false;
    // The first value is used as the program itself, the second as a folder to which MSINFO32.EXE
    // is added. The second is tried only when the first cannot be read: a first value that is read
    // but does not start leads straight to the message.
    if (GetKeyValue(KeyRoot::LocalMachine, platform::systemInfoKey(),
                    platform::systemInfoValueName(), sysInfoPath)) {
        started = platform::startProgram(sysInfoPath);
    } else if (GetKeyValue(KeyRoot::LocalMachine,
                           QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), sysInfoPath)) {
        started = startFile(QDir(sysInfoPath).filePath(QStringLiteral("MSINFO32.EXE")));
    }
    if (!started)
        platform::msgBox(QStringLiteral("System Information Is Unavailable At This Time"),
                         platform::MsgButtons::Ok);
}

bool frmAbout::GetKeyValue(platform::KeyRoot root, const QString &keyName,
                           const QString &subKeyRef, QString &keyVal)
{
    const platform::KeyValueSource &source = platform::keyValueSource();
    // The key is opened for reading only: nothing here writes to it.
    if (!source.hasKey(root, keyName)) {
        keyVal.clear();
        return false;
    }
    const std::optional<platform::KeyValue> value = source.value(root, keyName, subKeyRef);
    // The limit counts raw bytes, a closing zero included: 1024 pass, 1025 are refused.
    if (!value || value->data.size() > kValueBuffer) {
        keyVal.clear();
        return false;
    }
    QByteArray text = value->data;
    if (text.endsWith('\0'))
        text.chop(1);
    switch (value->type) {
    case platform::kTextValue:
        keyVal = QString::fromLocal8Bit(text);
        break;
    case platform::kNumberValue: {
        // Padding or cutting to four bytes keeps the 32-bit read inside the data. The lowest byte
        // comes first, so the two bytes 01 02 become 01 02 00 00 and give "513".
        const QByteArray number = value->data.leftJustified(4, '\0', true);
        keyVal = QString::number(qFromLittleEndian<quint32>(number.constData()));
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace core
