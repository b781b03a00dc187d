// SPDX-License-Identifier: MIT
#include "platform/Dispatch.h"

#include "platform/MessageBoxes.h"
#include "platform/win32/Faults.h"

#include <deque>

namespace kestrune::platform {
namespace win32 {
namespace {

// Faults waiting for their box. They are shown one after another, in the
// order they happened, rather than each new box on top of the last.
std::deque<std::exception_ptr>& pendingFaults()
{
    static std::deque<std::exception_ptr> faults;
    return faults;
}

HWND faultWindow = nullptr;
bool showingFaults = false;

} // namespace

void setFaultWindow(HWND window)
{
    faultWindow = window;
}

void showPendingFaults()
{
    if (showingFaults)
        return;
    showingFaults = true;
    while (!pendingFaults().empty()) {
        const std::exception_ptr fault = pendingFaults().front();
        pendingFaults().pop_front();
        showException(fault);
    }
    showingFaults = false;
}

} // namespace win32

void reportException(std::exception_ptr exception)
{
    win32::pendingFaults().push_back(exception);
    // Without a window there is no paint or event to wait for.
    if (!win32::faultWindow || !PostMessageW(win32::faultWindow, win32::ShowFaultsMessage, 0, 0))
        win32::showPendingFaults();
}

} // namespace kestrune::platform
