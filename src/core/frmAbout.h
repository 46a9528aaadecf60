#pragma once

#include "platform/KeyValueSource.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace core {

// The About box: the program's name and a button that starts the system-information
// program named in the system's settings.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    // Starts the system-information program, or says that there is none.
    void StartSysInfo();
    // Reads one value under a key: true with its text when it was read, false with
    // the empty text when the key or the value could not be read.
    static bool GetKeyValue(platform::KeyRoot root, const QString &keyName,
                            const QString &subKeyRef, QString &keyVal);

private:
    std::unique_ptr<Ui::frmAbout> ui;
};

} // namespace core
