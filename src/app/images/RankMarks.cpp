// SPDX-License-Identifier: MIT
#include "images/RankMarks.h"

#include "images/MarkOutline.h"

#include <QTransform>

#include <array>

namespace kestrune::images {
namespace {

// Each mark's path is made once, from the outlines the build wrote out.
const std::array<QPainterPath, RankCount>& unitPaths()
{
    // Built on the first call and shared by all later ones; the initialisation of a local static
    // is safe between threads.
    static const std::array<QPainterPath, RankCount> paths = [] {
        std::array<QPainterPath, RankCount> made;
        for (int rank = 0; rank < RankCount; ++rank)
            made[static_cast<std::size_t>(rank)] = outlinePath(rankMarkOutline(rank).elements);
        return made;
    }();
    return paths;
}

} // namespace

QString rankMark(int rank)
{
    // Ranks out of range are clamped: -1 gives the ace, 13 the king.
    const std::string_view mark = RankMarkTexts[static_cast<std::size_t>(qBound(0, rank, RankCount - 1))];
    return QString::fromLatin1(mark.data(), static_cast<qsizetype>(mark.size()));
}

QPainterPath rankMarkPath(int rank, qreal centreX, qreal top, qreal capHeight, qreal maxWidth)
{
    const int index = qBound(0, rank, RankCount - 1);
    const qreal width = rankMarkOutline(index).width * capHeight;
    // Only marks that are too wide are narrowed: a width of 25 with maxWidth 20 gives 0.8, and a
    // narrower mark keeps 1.
    const qreal squeeze = width > maxWidth ? maxWidth / width : 1.0;
    QTransform place;
    // The transform scales the unit path first and then moves it, so half the squeezed width is
    // taken off centreX.
    place.translate(centreX - width * squeeze / 2, top);
    // The squeeze acts across only; the height stays capHeight.
    place.scale(capHeight * squeeze, capHeight);
    return place.map(unitPaths()[static_cast<std::size_t>(index)]);
}

} // namespace kestrune::images
