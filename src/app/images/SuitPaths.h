// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kestrune::images {

// The suit's sign as a filled outline, fitted into `box` (centred, kept in
// proportion). Paths rather than font glyphs, so the signs look alike on
// every system.
QPainterPath suitPath(int suit, const QRectF& box);

} // namespace kestrune::images
