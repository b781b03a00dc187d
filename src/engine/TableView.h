// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kestrune {

// Everything the game shows goes through these three calls, so the game runs
// the same in the window, in the replay driver and in the tests.
class TableView {
public:
    virtual ~TableView() = default;

    // Panel 0 is the game's message line, panel 1 the loop-warning line.
    // The text (UTF-8) is only valid during the call.
    virtual void setStatusText(int panel, std::string_view text) = 0;
    // Modal: returns once the player has closed the box.
    virtual void showMessage(std::string_view text) = 0;
    virtual void redrawTable() = 0;
};

} // namespace kestrune
