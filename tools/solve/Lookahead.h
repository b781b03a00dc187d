// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "Progress.h"

namespace kestrune::solve {

// How a position fares if the rest of the deck is played greedily from it:
// each card dealt, then every work-zone top that can go home goes, and the
// store's top goes home, or onto a run of its suit, or else onto an empty
// place, until nothing moves. The deck is known, so this tells a layout that
// takes the cards to come from one that buries them on the store. Ranked
// with `weights` where that play ends. Cheap: no move is listed, no
// position stored.
int lookaheadOf(const CompactPosition& position, const DealCards& deal, const ProgressWeights& weights);

} // namespace kestrune::solve
