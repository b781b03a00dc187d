// SPDX-License-Identifier: MIT
#pragma once

class QPainter;

namespace kestrune::images {

// The pictures of the table's empty places: the dotted work place (52), the
// ringed empty store (53), the crossed-out exhausted deck (54) and the dotted
// aces place marked "A" (55). All on table green in a black outline.
void paintEmptyWork(QPainter& painter);
void paintEmptyStore(QPainter& painter);
void paintExhausted(QPainter& painter);
void paintEmptyAce(QPainter& painter);

} // namespace kestrune::images
