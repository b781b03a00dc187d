// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

namespace kestrune::images {

// Image `index` of the card set (see CardImages.h) drawn by the painters for
// a screen of the given device pixel ratio. An index outside the set shows
// the back.
QPixmap drawCardImage(int index, qreal devicePixelRatio);

} // namespace kestrune::images
