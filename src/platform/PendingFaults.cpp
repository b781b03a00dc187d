// SPDX-License-Identifier: MIT
#include "platform/PendingFaults.h"

#include <deque>

namespace kestrune::platform {
namespace {

// Holds faults in one shared deque and hands them to a callback from the front. A flag turns away
// a nested drain while the outer loop is still running.
std::deque<std::exception_ptr>& pendingFaults()
{
    static std::deque<std::exception_ptr> faults;
    return faults;
}

bool showingFaults = false;

} // namespace

void queueFault(std::exception_ptr fault)
{
    pendingFaults().push_back(fault);
}

void showPendingFaults(void (*show)(std::exception_ptr fault))
{
    if (showingFaults)
        return;
    showingFaults = true;
    while (!pendingFaults().empty()) {
        // Taken off the queue before it is shown, since showing it can add further faults.
        const std::exception_ptr fault = pendingFaults().front();
        pendingFaults().pop_front();
        show(fault);
    }
    showingFaults = false;
}

} // namespace kestrune::platform
