// SPDX-License-Identifier: MIT
#include "platform/Dispatch.h"

#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>

namespace kestrune::platform {

// Defers the error box with a zero-delay timer; the captured exception_ptr keeps the exception
// alive until it fires.
void reportException(std::exception_ptr exception)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [exception] { showException(exception); });
}

} // namespace kestrune::platform
