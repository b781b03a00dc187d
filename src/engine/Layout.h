// SPDX-License-Identifier: MIT
#pragma once

#include "Table.h"

#include <array>
#include <cstdint>

// Where things are on the table, in client pixels from the top-left corner
// of the area below the menu bar. The drawing and the click handling share it.
namespace kestrune::layout {

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

// The whole table: every place lies inside this, right and bottom excluded.
inline constexpr int TableWidth = 770;
inline constexpr int TableHeight = 323;

struct Point {
    std::int32_t x;
    std::int32_t y;
};

// A release hits a card-sized rectangle with corner (x, y) only strictly
// inside it: the left column and top row of the image are outside, the
// right column and bottom row inside.
constexpr bool inCardRect(Point corner, std::int32_t px, std::int32_t py)
{
    return corner.x < px && px < corner.x + CardWidth && corner.y < py && py < corner.y + CardHeight;
}

inline constexpr Point DeckPlace{699, 15};
inline constexpr Point StorePlace{699, 126};

constexpr Point aceRowPlace(int pile) { return {15 + 76 * pile, 15}; }
constexpr Point workZonePlace(int pile)
{
    return pile < 6 ? Point{15 + 76 * pile, 116} : Point{15 + 76 * (pile - 6), 227};
}

struct HitRect {
    std::int32_t x;
    std::int32_t y;
    std::int32_t area;
    std::int32_t pile;
};

// Tested in order, the first hit wins. The second work-zone row's rectangles
// do not sit where its cards are drawn (y 227): piles 6 to 11 answer at
// 217, 217, 222, 227, 232 and 237. That is how the game has always answered,
// and recorded games replay only if it stays so.
inline constexpr std::array<HitRect, 20> hitRects{{
    {15, 15, AceRow, 0},    {91, 15, AceRow, 1},    {167, 15, AceRow, 2},    {243, 15, AceRow, 3},
    {319, 15, AceRow, 4},   {395, 15, AceRow, 5},   {471, 15, AceRow, 6},    {547, 15, AceRow, 7},
    {15, 116, WorkZone, 0}, {91, 116, WorkZone, 1}, {167, 116, WorkZone, 2}, {243, 116, WorkZone, 3},
    {319, 116, WorkZone, 4}, {395, 116, WorkZone, 5}, {15, 217, WorkZone, 6}, {91, 217, WorkZone, 7},
    {167, 222, WorkZone, 8}, {243, 227, WorkZone, 9}, {319, 232, WorkZone, 10}, {395, 237, WorkZone, 11},
}};

// The middle of a card-sized rectangle with corner (x, y): well inside it,
// where a scripted release lands.
constexpr Point centreOf(Point corner) { return {corner.x + CardWidth / 2, corner.y + CardHeight / 2}; }

// The middle of a pile's click rectangle (which for the second work-zone row
// is not where its card is drawn); {-1, -1} for a pile with no rectangle.
constexpr Point pileCentre(std::int32_t area, std::int32_t pile)
{
    for (const HitRect& rect : hitRects)
        if (rect.area == area && rect.pile == pile)
            return centreOf({rect.x, rect.y});
    return {-1, -1};
}

inline constexpr Point DeckCentre = centreOf(DeckPlace);
inline constexpr Point StoreCentre = centreOf(StorePlace);

} // namespace kestrune::layout
