// SPDX-License-Identifier: MIT
#pragma once

#include "images/CardSet.h"

#include <QIcon>
#include <QPixmap>

namespace kestrune::images {

// The card set as Qt draws it.

// Image `index` drawn for a screen of the given device pixel ratio: an opaque
// pixmap of 71 x 96 logical pixels holding ratio times as many device pixels.
// An index outside the set shows the back.
QPixmap paintCardImage(int index, qreal devicePixelRatio);

// The program's icon at the usual sizes.
QIcon appIcon();

} // namespace kestrune::images
