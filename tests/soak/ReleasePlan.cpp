// SPDX-License-Identifier: MIT
#include "ReleasePlan.h"

#include "engine/Layout.h"

#include <array>

namespace kestrune::soak {
namespace {

// The corners of the 22 click rectangles: the twenty piles where they
// answer (not where the second work-zone row is drawn), the deck, the store.
constexpr std::array<layout::Point, 22> placeCorners()
{
    std::array<layout::Point, 22> corners{};
    for (std::size_t i = 0; i < layout::hitRects.size(); ++i)
        corners[i] = {layout::hitRects[i].x, layout::hitRects[i].y};
    corners[20] = layout::DeckPlace;
    corners[21] = layout::StorePlace;
    return corners;
}

constexpr std::array<layout::Point, 22> corners = placeCorners();

bool onAPlace(int x, int y)
{
    for (const layout::Point& corner : corners)
        if (layout::inCardRect(corner, x, y))
            return true;
    return false;
}

} // namespace

ReleasePlan::ReleasePlan(std::uint32_t seed, int width, int height) : random_(seed), width_(width), height_(height) {}

PlannedRelease ReleasePlan::next()
{
    // Buttons as a player uses them: mostly left; middle acts as left,
    // right only redraws.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    const unsigned int button = roll < 80 ? 1U : roll < 90 ? 2U : 3U;

    int x = 0;
    int y = 0;
    if (std::uniform_int_distribution<int>(0, 99)(random_) < 85) {
        const auto place = std::uniform_int_distribution<std::size_t>(0, corners.size() - 1)(random_);
        // Strictly inside: the left column and the top row do not answer.
        x = corners[place].x + std::uniform_int_distribution<int>(1, layout::CardWidth - 1)(random_);
        y = corners[place].y + std::uniform_int_distribution<int>(1, layout::CardHeight - 1)(random_);
    } else {
        x = std::uniform_int_distribution<int>(0, width_ - 1)(random_);
        y = std::uniform_int_distribution<int>(0, height_ - 1)(random_);
    }
    return {x, y, button, button != 3 && onAPlace(x, y)};
}

} // namespace kestrune::soak
