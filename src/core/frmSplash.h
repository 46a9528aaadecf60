#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmSplash;
}

namespace core {

// The start-up window: a short progress count, then the login window.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    ~frmSplash() override;

    // One tick of the count; the hundredth gives way to the login window.
    void Timer1_Timer();
    // A click on the frame's own surface opens the login window at once.
    void Frame1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLogin();

    std::unique_ptr<Ui::frmSplash> ui;
    QTimer Timer1;
    bool m_pressedOnFrame = false;
};

} // namespace core
