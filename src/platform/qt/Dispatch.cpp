// SPDX-License-Identifier: MIT
#include "platform/Dispatch.h"

#include "platform/qt/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>

namespace kestrune::platform {
namespace {

// Faults waiting for their box. They are shown one after another, in the
// order they happened, rather than each new box on top of the last.
std::deque<std::exception_ptr>& pendingFaults()
{
    static std::deque<std::exception_ptr> faults;
    return faults;
}

bool showingFaults = false;

void showPendingFaults()
{
    if (showingFaults)
        return;
    showingFaults = true;
    while (!pendingFaults().empty()) {
        const std::exception_ptr fault = pendingFaults().front();
        pendingFaults().pop_front();
        qt::showException(fault);
    }
    showingFaults = false;
}

} // namespace

void reportException(std::exception_ptr exception)
{
    pendingFaults().push_back(exception);
    QTimer::singleShot(0, QCoreApplication::instance(), showPendingFaults);
}

} // namespace kestrune::platform
