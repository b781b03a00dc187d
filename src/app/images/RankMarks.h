// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QString>

namespace kestrune::images {

// The corner mark of a rank (0 the ace ... 12 the king): "A", "2" to "10",
// "J", "Q", "K".
QString rankMark(int rank);

// The mark of `rank` as a filled outline whose capitals are `capHeight`
// high, its top at `top`, centred on `centreX` and squeezed across to at most
// `maxWidth`. Outlines instead of drawn text so that the mark has the same
// size and place whatever the screen's ratio.
QPainterPath rankMarkPath(int rank, qreal centreX, qreal top, qreal capHeight, qreal maxWidth);

} // namespace kestrune::images
