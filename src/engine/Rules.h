// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"
#include "Table.h"

#include <optional>

namespace kestrune {

// Whether a held card may go onto a pile of the aces row or the work zone,
// given the pile's top card (none for an empty pile). The aces row builds up
// in suit from the ace; the work zone builds down in suit, a king may go onto
// an ace of its suit, and anything onto an empty pile. The store and the
// deck are never targets.
constexpr bool moveAllowed(const Card& held, std::int32_t targetArea, const std::optional<Card>& top)
{
    if (targetArea == AceRow) {
        if (!top)
            return held.rank == Ace;
        return held.suit == top->suit && held.rank == top->rank + 1;
    }
    if (targetArea == WorkZone) {
        if (!top)
            return true;
        if (held.suit != top->suit)
            return false;
        return held.rank + 1 == top->rank || (held.rank == King && top->rank == Ace);
    }
    return false;
}

} // namespace kestrune
