#pragma once

#include <QString>

#include <stdexcept>

namespace core {

// A failure that stops a piece of work and is shown to the user as it is: what() is
// the text of the message. core::runDb shows every Failure in a message box.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &text) : std::runtime_error(text.toStdString()) {}
    explicit Failure(const char *text) : std::runtime_error(text) {}
    QString text() const { return QString::fromUtf8(what()); }
};

} // namespace core
