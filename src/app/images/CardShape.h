// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPolygonF>

class QPainter;

namespace kestrune::images {

// How far each corner's diagonal cuts into the edges, in logical pixels.
inline constexpr qreal CornerCut = 3;

// The outline every image shares: along the image's edges, through the
// centres of the edge pixels so that a one-pixel line lands on whole pixels,
// with each corner cut off by a short diagonal.
QPolygonF cardOutline();

// Covers the whole image: `outside` beyond the cut corners, `inside` within
// the outline and a one-pixel `line` along it.
void paintCardBase(QPainter& painter, const QColor& outside, const QColor& inside, const QColor& line);

} // namespace kestrune::images
