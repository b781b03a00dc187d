// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

namespace kestrune::soak {

struct PlannedRelease {
    int x; // table pixels, from the top-left corner below the menu bar
    int y;
    unsigned int button; // 1 left, 2 middle, 3 right
    // Left or middle on a place: the game may answer with a box.
    bool mayOpenBox;
};

// Where the soak releases: mostly inside one of the 22 places (where the
// game does something), the rest anywhere on the table, misses included,
// with every button. Seeded, so that a failing run can be told apart from
// a lucky one by running its seed again.
class ReleasePlan {
public:
    // width and height: the table area that takes releases, below the menu
    // bar and above the status bar.
    ReleasePlan(std::uint32_t seed, int width, int height);

    PlannedRelease next();

private:
    std::mt19937 random_;
    int width_;
    int height_;
};

} // namespace kestrune::soak
