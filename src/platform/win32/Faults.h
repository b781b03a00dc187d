// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace kestrune::platform::win32 {

// Posted to the fault window for the faults waiting for their box.
inline constexpr UINT ShowFaultsMessage = WM_APP + 1;

// The window whose messages carry the faults' boxes once the current one is
// done: the main window while it exists.
void setFaultWindow(HWND window);

// Shows the boxes of the faults waiting, one after another.
void showPendingFaults();

} // namespace kestrune::platform::win32
