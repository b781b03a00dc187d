// SPDX-License-Identifier: MIT
#include "platform/Dispatch.h"

#include "platform/MessageBoxes.h"
#include "platform/PendingFaults.h"
#include "platform/win32/Faults.h"

namespace kestrune::platform {
namespace win32 {
namespace {

HWND faultWindow = nullptr;

} // namespace

void setFaultWindow(HWND window)
{
    faultWindow = window;
}

void showPendingFaults()
{
    platform::showPendingFaults(showException);
}

} // namespace win32

void reportException(std::exception_ptr exception)
{
    queueFault(exception);
    // Without a window there is no paint or event to wait for.
    if (!win32::faultWindow || !PostMessageW(win32::faultWindow, win32::ShowFaultsMessage, 0, 0))
        win32::showPendingFaults();
}

} // namespace kestrune::platform
