// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

namespace kestrune::images {

// The face of a card, suit 0 to 3 and rank 0 (ace) to 12 (king), in logical
// pixels of one image.
void paintFace(QPainter& painter, int suit, int rank);

} // namespace kestrune::images
