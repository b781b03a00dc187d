// SPDX-License-Identifier: MIT
#include "platform/Dispatch.h"

#include "platform/PendingFaults.h"
#include "platform/qt/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>

namespace kestrune::platform {

// Queues the exception and leaves the showing to a zero-delay timer, so it starts from the event
// loop, not inside the caller.
void reportException(std::exception_ptr exception)
{
    queueFault(exception);
    QTimer::singleShot(0, QCoreApplication::instance(), [] { showPendingFaults(qt::showException); });
}

} // namespace kestrune::platform
