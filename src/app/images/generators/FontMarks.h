// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>

#include <array>

namespace kestrune::rankmarks {

// A rank's mark set from the font: capitals one unit high from y = 0,
// starting at x = 0.
struct FontMark {
    QPainterPath path;
    qreal width = 0;
};

// The thirteen marks, ace to king, in DejaVu Sans Bold Condensed (or what
// the system gives for it).
std::array<FontMark, 13> fontMarks();

} // namespace kestrune::rankmarks
