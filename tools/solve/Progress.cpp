// SPDX-License-Identifier: MIT
#include "Progress.h"

#include <bit>

namespace kestrune::solve {

// Weighs a position as it stands, higher being better. The store's height is subtracted, so its
// weight must be positive to count against.
int progressOf(const CompactPosition& position, const ProgressWeights& weights)
{
    const int emptyPlaces = std::popcount(position.emptyPlaces());
    return weights.home * position.homeCount() + weights.dealt * position.state().fed -
           weights.store * position.height(Store, StorePile) + weights.emptyPlaces * emptyPlaces;
}

} // namespace kestrune::solve
