#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FrmLogin;
}

namespace core {

// The login window: a user name and password checked against loginmaster over a
// connection of its own; a match opens the main window.
class FrmLogin : public QWidget
{
    Q_OBJECT
public:
    explicit FrmLogin(QWidget *parent = nullptr);
    ~FrmLogin() override;

    // Creates, loads and shows the login window. A database that cannot be opened is
    // reported with its own text and the program ends; the result is then nullptr.
    static FrmLogin *open();

    void Command1_Click(); // Login
    void Command2_Click(); // Exit

private:
    bool load();

    std::unique_ptr<Ui::FrmLogin> ui;
};

} // namespace core
