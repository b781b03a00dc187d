// SPDX-License-Identifier: MIT
#pragma once

#include "FakeInput.h"
#include "XSession.h"

namespace kestrune::soak {

// Chooses menu commands as the end-to-end tests do: a click on the menu's
// title in the bar, then Down to the entry and Return.
class MenuDriver {
public:
    enum class Menu { Game, Help };

    MenuDriver(const XSession& x, const FakeInput& input, long pid, Window mainWindow, int menuBarHeight);

    // Opens menu and takes its item-th entry (from 1). False when the menu
    // did not open or stayed open afterwards; it is then closed with Escape.
    bool choose(Menu menu, int item);

    int notOpened() const { return notOpened_; }
    int leftOpen() const { return leftOpen_; }

private:
    bool waitForPopup(bool open) const;

    const XSession& x_;
    const FakeInput& input_;
    long pid_;
    Window mainWindow_;
    int menuBarHeight_;
    int notOpened_ = 0;
    int leftOpen_ = 0;
};

} // namespace kestrune::soak
