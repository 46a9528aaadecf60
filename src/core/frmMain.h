#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <memory>

class QAction;

namespace Ui {
class frmMain;
}

namespace core {

// The main window: an MDI area for the data windows and the menu bar from which
// every other window is opened by name.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Loads the main window as a successful login does: opens the shared connection
    // and shows the window maximised. A database that cannot be opened is reported
    // with its own text and the program ends; the result is then nullptr.
    static frmMain *open();

    // The menu action of a caption path, e.g. {"&Master", "&Supplier Details"}; nullptr
    // when there is none.
    QAction *menuAction(const QStringList &captionPath) const;
    // The window the last menu command opened (nullptr when it was closed since).
    QWidget *lastOpened() const;

    // The commands that no menu of the original layout carries.
    void ShowSuppInvoice();
    void ShowSearch();
    void ShowSuppOrdReport();
    void ShowSuppInvReport();
    void ShowCalculator();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireMenu();
    // Closes the other windows first when unload is set, then opens the named window.
    void openWindow(const QString &name, bool unload);
    void placeChild(QWidget *window);
    void confirmExit();
    void paintBackground();

    std::unique_ptr<Ui::frmMain> ui;
    QPixmap m_picture;
    QPointer<QWidget> m_lastOpened;
};

} // namespace core
