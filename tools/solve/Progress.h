// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"

#include <cstddef>

namespace kestrune::solve {

// How far a position looks on its way to a win, for a beam search to take
// up the most promising first and keep the best: cards home and cards dealt count for it,
// cards left lying on the store against it (each buries the cards under it,
// and the store gives them back only from the top), empty work-zone places
// for it (a place takes any card, so it is the one way to dig a card out).
struct ProgressWeights {
    int home = 0;
    int dealt = 0;
    int store = 0;
    int emptyPlaces = 0;
};

// The width of a beam search, and how it ranks positions.
struct BeamShape {
    ProgressWeights ranking;
    std::size_t width = 0;
    // How many times `width` of the best positions by the present are
    // judged again by a greedy play of the rest of the deck before the
    // best `width` deal on; 1: the present alone.
    std::size_t lookaheadPool = 1;
};

int progressOf(const CompactPosition& position, const ProgressWeights& weights);

} // namespace kestrune::solve
