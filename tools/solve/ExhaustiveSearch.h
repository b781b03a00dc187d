// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "Search.h"
#include "StoreCheck.h"
#include "VisitedSet.h"

#include <cstddef>
#include <cstdint>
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

    // With `check` (StoreCheck.h, set to AnyLine), the search leaves each
    // position, after a deal or a move from the store, from which the store
    // alone cannot be emptied: a second opinion that shares the formula
    // with the class search's check, and nothing else.
    SearchResult run(const DealCards& deal, const CompactState& start, Budget budget, StoreCheck* check = nullptr);

private:
    // One step of the line being tried: the move that led to it and which
    // of its own moves to try next. The position itself is not kept: the
    // search plays moves forward and takes them back, and lists a step's
    // moves again each time it comes back to it, so a line as long as the
    // positions it meets costs a few bytes a step.
    struct Frame {
        Move move;
        std::int16_t storeSlot = -1;
        std::uint16_t next = 0;
    };

    bool gameEnding_;
    std::size_t maxFrames_;
    VisitedSet visited_;
};

} // namespace kestrune::solve
