// SPDX-License-Identifier: MIT
#include "Progress.h"

#include <bit>

namespace kestrune::solve {

int progressOf(const CompactPosition& position, const ProgressWeights& weights)
{
    const CompactState& state = position.state();
    int home = 0;
    for (const std::uint8_t ace : state.ace)
        home += ace & compact::AceHeightMask;
    int emptyPlaces = 0;
    for (const CompactState::WorkPile& pile : state.work)
        emptyPlaces += pile.kept + pile.run == 0 ? 1 : 0;
    const int store = std::popcount(state.store[0]) + std::popcount(state.store[1]);
    return weights.home * home + weights.dealt * state.fed - weights.store * store + weights.emptyPlaces * emptyPlaces;
}

} // namespace kestrune::solve
