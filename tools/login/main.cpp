// vardelon-login NAME [--database FILE]
// Adds a login to loginmaster, or changes the password of every login of that name.
// The password is read from the terminal without echo, or as one line from standard input.
#include "core/storage/Database.h"
#include "core/storage/Password.h"
#include "core/storage/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

int usage()
{
    std::cerr << "usage: vardelon-login NAME [--database FILE]\n"
                 "Adds the login NAME to the program's database, or changes its password.\n";
    return 2;
}

// The longest password taken, in bytes of its UTF-8 text.
constexpr std::size_t kMaxPasswordBytes = 1024;

// Why a password as read cannot be taken, or empty when it can.
std::string passwordRefusal(const std::string &password)
{
    if (password.size() > kMaxPasswordBytes)
        return "the password is longer than " + std::to_string(kMaxPasswordBytes) + " bytes";
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(password.data(), qsizetype(password.size())));
    if (utf8.hasError())
        return "the password is not valid UTF-8 text (check the terminal's character set)";
    if (core::trimBlanks(text).isEmpty())
        return "the password is empty";
    return {};
}

// The terminal's settings while the password is read without echo, for the signal
// handler to put back.
termios g_saved{};
volatile sig_atomic_t g_quiet = 0;

// Ctrl+C (or another signal that ends the tool) at the hidden prompt: the terminal gets
// its echo back before the tool ends as the signal asks.
void restoreTerminal(int signal)
{
    if (g_quiet) {
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
        const char newline = '\n';
        [[maybe_unused]] const auto written = write(STDERR_FILENO, &newline, 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool readPassword(const char *prompt, std::string &out)
{
    const bool terminal = isatty(STDIN_FILENO);
    if (terminal) {
        std::cerr << prompt << std::flush;
        tcgetattr(STDIN_FILENO, &g_saved);
        struct sigaction action {};
        action.sa_handler = restoreTerminal;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaction(signal, &action, nullptr);
        termios quiet = g_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        g_quiet = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // One byte more than a password may have is enough to refuse it; the rest of an
    // overlong line is not read into memory (on a terminal it is thrown away, so that
    // it does not reach the shell).
    out.clear();
    bool ok = false;
    for (char c; std::cin.get(c);) {
        ok = true;
        if (c == '\n')
            break;
        if (out.size() > kMaxPasswordBytes)
            continue;
        out.push_back(c);
        if (out.size() > kMaxPasswordBytes)
            break;
    }
    if (terminal) {
        if (out.size() > kMaxPasswordBytes)
            tcflush(STDIN_FILENO, TCIFLUSH);
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
        g_quiet = 0;
        std::cerr << "\n";
    }
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    QString database = QDir(QCoreApplication::applicationDirPath()).filePath("db1.mdb");
    QString name;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--database") {
            if (i + 1 >= args.size())
                return usage();
            database = args[++i];
        } else if (args[i] == "--help" || args[i] == "-h") {
            usage();
            return 0;
        } else if (name.isNull()) {
            name = args[i];
        } else {
            return usage();
        }
    }
    name = core::trimBlanks(name);
    if (name.isEmpty())
        return usage();

    std::string password;
    if (!readPassword("Password: ", password)) {
        std::cerr << "vardelon-login: no password given\n";
        return 1;
    }
    if (const std::string refusal = passwordRefusal(password); !refusal.empty()) {
        std::cerr << "vardelon-login: " << refusal << "; nothing was changed\n";
        return 1;
    }
    if (isatty(STDIN_FILENO)) {
        std::string again;
        if (!readPassword("Password again: ", again) || again != password) {
            std::cerr << "vardelon-login: the two passwords differ; nothing was changed\n";
            return 1;
        }
    }
    try {
        core::Db db(database, core::Db::OpenMode::CreateIfMissing);
        const QString hash = core::hashPassword(QString::fromStdString(password));
        int changed = 0;
        db.transaction([&] {
            changed = db.execute("UPDATE loginmaster SET password = ? WHERE name = ?",
                                 {hash, name});
            if (changed == 0)
                db.execute("INSERT INTO loginmaster (name, password) VALUES (?, ?)", {name, hash});
        });
        std::cout << (changed ? "Changed the password of " : "Added the login ")
                  << name.toStdString() << " in " << QFileInfo(database).absoluteFilePath().toStdString()
                  << "\n";
    } catch (const core::DbError &e) {
        std::cerr << "vardelon-login: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
