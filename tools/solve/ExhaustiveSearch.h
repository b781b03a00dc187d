// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "Search.h"
#include "VisitedSet.h"

#include <cstddef>
#include <vector>

namespace kestrune::solve {

// The second opinion on a loss: one depth-first search over every legal
// move with the whole budget, every position told apart by its piles in
// order, no classes, no pruning, no schedule of attempts. Its "not
// winnable" says that it met every position the start reaches and none of
// them had every card home; it shares nothing with the class search but the
// move generator and the compact position.
class ExhaustiveSearch {
public:
    ExhaustiveSearch(std::size_t memoryBytes, bool gameEnding);

    SearchResult run(const DealCards& deal, const CompactState& start, Budget budget);

private:
    struct Frame {
        CompactState state;
        std::vector<Move> moves;
        std::size_t next = 0;
    };

    bool gameEnding_;
    std::size_t maxFrames_;
    VisitedSet visited_;
};

} // namespace kestrune::solve
