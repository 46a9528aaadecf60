#pragma once

#include "core/Database.h"

namespace reports {

// A print that cannot run: a value that must be a number is not one, or a command
// is given the wrong values. It is a DbError so that core::runDb shows it like a
// database failure, in a message box with the program's title.
class ReportError : public core::DbError
{
public:
    explicit ReportError(const QString &text) : core::DbError(text.toStdString()) {}
};

} // namespace reports
