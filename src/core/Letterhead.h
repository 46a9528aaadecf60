#pragma once

#include <QStringList>

namespace core {

// The business's address and telephone, in the two lines every printout's letterhead
// and the splash window show.
inline QStringList letterheadLines()
{
    return {QStringLiteral("14 Harbour Road, Vardelon 411 002"),
            QStringLiteral("Phone 020 2456 7890   Catering for every occasion")};
}

} // namespace core
