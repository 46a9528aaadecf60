#pragma once

#include "core/storage/Failure.h"

namespace reports {

// A print that cannot run: a value that must be a number is not one, or a command
// is given the wrong values. It is no database failure, but a core::Failure as those
// are, so that core::runDb shows it in a message box with the program's title.
class ReportError : public core::Failure
{
public:
    explicit ReportError(const QString &text) : core::Failure(text) {}
};

} // namespace reports
