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

    enum class Outcome { Chosen, NotOpened, LeftOpen };

    // Opens menu and takes its item-th entry (from 1). A menu that stays
    // open afterwards is closed with Escape.
    Outcome choose(Menu menu, int item);

private:
    bool waitForPopup(bool open) const;

    const XSession& x_;
    const FakeInput& input_;
    long pid_;
    Window mainWindow_;
    int menuBarHeight_;
};

} // namespace kestrune::soak
