// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "Deals.h"

#include "engine/MoveGenerator.h"

#include <algorithm>
#include <random>
#include <vector>

namespace kestrune::solve::test {

// A late position of a real deal: a random game played until a few cards
// are left in the deck, with the commands that play it.
inline Problem latePosition(std::uint32_t clock, std::mt19937& dice)
{
    const Problem deal = dealOfClock(clock);
    CompactPosition position(deal.deal, deal.start);
    std::vector<Move> line;
    const int left = 2 + static_cast<int>(dice() % 6);
    for (int step = 0; step < 2000 && deal.deal.feedSize - position.state().fed > left; ++step) {
        std::vector<Move> moves;
        forEachMove(position, [&](Move move) { moves.push_back(move); });
        // Home first, as a player would; else any move, deals now and then.
        const auto home = std::find_if(moves.begin(), moves.end(),
                                       [](Move m) { return !m.isDeal() && areaOf(m.to) == AceRow && areaOf(m.from) != AceRow; });
        line.push_back(home != moves.end() ? *home : moves[dice() % moves.size()]);
        position.play(line.back());
    }
    return {winningScript(deal, line), deal.deal, position.state()};
}

} // namespace kestrune::solve::test
