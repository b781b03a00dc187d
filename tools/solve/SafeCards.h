// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Card.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

// How many copies of each rank of one suit are out of the store: 0, 1 or 2.
using SuitCounts = std::array<std::uint8_t, RankCount>;

// The least number of work-zone runs that these cards need, with the suit's
// two aces-row piles (each a run from the ace) chosen at best: what is left
// of rank r, w(r), starts sum over r of max(0, w(r) - w(r + 1)) runs, the
// king's next rank the ace; one run where that is 0 and cards are left.
int leastRuns(const SuitCounts& counts);

// A card of `rank` is safe at a count (which holds its other copy or not)
// when taking it out raises the least number of runs neither at that count
// nor at any larger one that leaves it room. Safe counts are closed
// upwards, so they are those at or above one of these, the least ones.
const std::vector<SuitCounts>& leastSafeCounts(int rank);

} // namespace kestrune::solve
