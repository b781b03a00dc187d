// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

namespace kestrune::images {

// The back of a card (56): red roses with green leaves on black, framed in
// white inside a black outline.
void paintCardBack(QPainter& painter);

} // namespace kestrune::images
