// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

namespace kestrune::images {

// The picture of a jack (rank 10), queen (11) or king (12): a framed,
// double-ended half figure. The three differ in headgear, hair, what they
// hold and the colour of the robe, so they are told apart at a glance.
void paintCourt(QPainter& painter, int suit, int rank);

} // namespace kestrune::images
