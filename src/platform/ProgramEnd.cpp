#include "platform/ProgramEnd.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

namespace {
EndHandler &handler()
{
    static EndHandler h;
    return h;
}
} // namespace

void endProgram(int exitCode)
{
    if (handler()) {
        handler()(exitCode);
        return;
    }
    // Leaves every running event loop now; the queued call also ends a run whose
    // event loop has not started yet.
    QCoreApplication::exit(exitCode);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

EndHandler setEndHandler(EndHandler h)
{
    EndHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

} // namespace platform
