// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>

#include <array>
#include <span>
#include <string_view>

namespace kestrune::images {

inline constexpr int RankCount = 13;

// The corner marks, ace to king.
inline constexpr std::array<std::string_view, RankCount> RankMarkTexts = {"A", "2", "3", "4",  "5", "6", "7",
                                                                          "8", "9", "10", "J", "Q", "K"};

// One element of an outline, exactly as a QPainterPath holds it.
struct OutlineElement {
    QPainterPath::ElementType type;
    qreal x;
    qreal y;
};

// A rank's mark laid out once: capitals one unit high from y = 0, the ink
// starting at x = 0 and `width` units wide.
struct MarkOutline {
    std::span<const OutlineElement> elements;
    qreal width = 0;
};

// The outline of `rank`'s mark. The outlines are taken from the font when
// the program is built (kestrune-rankmarks), so the program loads no font
// for its cards and the marks look the same on every system.
MarkOutline rankMarkOutline(int rank);

// The path of the elements, element for element: the build tool checks that
// this gives back the very path the font made.
inline QPainterPath outlinePath(std::span<const OutlineElement> elements)
{
    QPainterPath path;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const OutlineElement& element = elements[i];
        switch (element.type) {
        case QPainterPath::MoveToElement:
            path.moveTo(element.x, element.y);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(element.x, element.y);
            break;
        case QPainterPath::CurveToElement:
            // A curve is its first control point and two data elements.
            if (i + 2 < elements.size()) {
                path.cubicTo(element.x, element.y, elements[i + 1].x, elements[i + 1].y, elements[i + 2].x,
                             elements[i + 2].y);
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return path;
}

} // namespace kestrune::images
