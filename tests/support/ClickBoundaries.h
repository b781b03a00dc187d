// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace kestrune::support {

// A release point and the place that must answer it when every pile holds a
// card and the deck has cards to deal: "deck", "store", "A0" to "A7", "W0"
// to "W11", or "miss". The engine's click tests play each through the game,
// the window's release tests through a real mouse release on the window.
struct ClickBoundary {
    std::int32_t x;
    std::int32_t y;
    const char* place;
};

inline constexpr std::array clickBoundaries{
    // The deck region: x 700 to 769, y 16 to 110.
    ClickBoundary{699, 50, "miss"}, ClickBoundary{770, 50, "miss"}, ClickBoundary{700, 16, "deck"},
    ClickBoundary{769, 110, "deck"}, ClickBoundary{700, 15, "miss"}, ClickBoundary{700, 111, "miss"},
    ClickBoundary{730, 60, "deck"},
    // The store region: x 700 to 769, y 127 to 221.
    ClickBoundary{700, 126, "miss"}, ClickBoundary{700, 222, "miss"}, ClickBoundary{700, 127, "store"},
    ClickBoundary{769, 221, "store"}, ClickBoundary{730, 118, "miss"}, ClickBoundary{730, 170, "store"},
    // Aces-row pile 0: x 16 to 85, y 16 to 110.
    ClickBoundary{15, 50, "miss"}, ClickBoundary{16, 50, "A0"}, ClickBoundary{85, 50, "A0"},
    ClickBoundary{86, 50, "miss"}, ClickBoundary{50, 15, "miss"}, ClickBoundary{50, 16, "A0"},
    ClickBoundary{50, 110, "A0"}, ClickBoundary{50, 111, "miss"},
    // Aces-row pile 3: x 244 to 313.
    ClickBoundary{243, 50, "miss"}, ClickBoundary{244, 50, "A3"}, ClickBoundary{313, 110, "A3"},
    ClickBoundary{314, 50, "miss"},
    // Neighbours in a row are 5 pixels apart; column 8 is empty.
    ClickBoundary{88, 50, "miss"}, ClickBoundary{92, 50, "A1"}, ClickBoundary{617, 50, "A7"},
    ClickBoundary{650, 50, "miss"},
    // The first work-zone row.
    ClickBoundary{50, 116, "miss"}, ClickBoundary{50, 117, "W0"}, ClickBoundary{200, 160, "W2"},
    ClickBoundary{430, 160, "W5"}, ClickBoundary{465, 211, "W5"}, ClickBoundary{471, 150, "miss"},
    // The second row answers where its rectangles are, not where it is drawn.
    ClickBoundary{50, 220, "W6"}, ClickBoundary{50, 217, "miss"}, ClickBoundary{50, 312, "W6"},
    ClickBoundary{50, 315, "miss"}, ClickBoundary{100, 218, "W7"}, ClickBoundary{200, 223, "W8"},
    ClickBoundary{200, 222, "miss"}, ClickBoundary{200, 224, "W8"}, ClickBoundary{250, 228, "W9"},
    ClickBoundary{270, 300, "W9"}, ClickBoundary{250, 322, "W9"}, ClickBoundary{250, 323, "miss"},
    ClickBoundary{350, 232, "miss"}, ClickBoundary{350, 233, "W10"}, ClickBoundary{350, 327, "W10"},
    ClickBoundary{400, 230, "miss"}, ClickBoundary{400, 237, "miss"}, ClickBoundary{400, 238, "W11"},
    ClickBoundary{400, 330, "W11"}, ClickBoundary{400, 333, "miss"},
    // Far away, and at the ends of the 32-bit range (the window cannot
    // deliver these; the engine must still miss them).
    ClickBoundary{-1, -1, "miss"}, ClickBoundary{2147483647, 2147483647, "miss"},
    ClickBoundary{-2147483647 - 1, 50, "miss"}, ClickBoundary{50, -2147483647 - 1, "miss"},
};

} // namespace kestrune::support
