// SPDX-License-Identifier: MIT
#include "MenuDriver.h"

#include <X11/keysym.h>

#include <chrono>
#include <thread>

namespace kestrune::soak {
namespace {

using namespace std::chrono_literals;

// The middles of the two titles in the bar, "Игра" and "Справка".
constexpr int gameTitleX = 25;
constexpr int helpTitleX = 80;

} // namespace

MenuDriver::MenuDriver(const XSession& x, const FakeInput& input, long pid, Window mainWindow, int menuBarHeight)
    : x_(x), input_(input), pid_(pid), mainWindow_(mainWindow), menuBarHeight_(menuBarHeight)
{
}

bool MenuDriver::waitForPopup(bool open) const
{
    // A hundred looks 10 ms apart give the menu about a second to open or close.
    for (int tries = 0; tries < 100; ++tries) {
        // With open true this holds once there is a popup, with open false once there is none.
        if (x_.popupsOf(pid_).empty() != open)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

MenuDriver::Outcome MenuDriver::choose(Menu menu, int item)
{
    const XSession::Origin origin = x_.originOf(mainWindow_);
    input_.releaseAt(origin.x + (menu == Menu::Game ? gameTitleX : helpTitleX), origin.y + menuBarHeight_ / 2, 1);
    if (!waitForPopup(true))
        return Outcome::NotOpened;
    // The click leaves no entry selected, so the first Down reaches entry 1 and item presses reach
    // the item-th.
    for (int n = 0; n < item; ++n) {
        input_.tap(XK_Down);
        std::this_thread::sleep_for(20ms);
    }
    input_.tap(XK_Return);
    // The popup closing is the sign that Return was taken. Otherwise the Escapes clear the menu
    // away, and the outcome stays LeftOpen even if they succeed.
    if (!waitForPopup(false)) {
        input_.tap(XK_Escape);
        input_.tap(XK_Escape);
        return Outcome::LeftOpen;
    }
    return Outcome::Chosen;
}

} // namespace kestrune::soak
