// SPDX-License-Identifier: MIT
#pragma once

#include "SearchCore.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

// A depth-first round: one search from the start along the line of moves
// ranked first, backing up where it meets a position met before or one where
// the game ends. Most deals are won early on a good line, so a few short
// rounds, each with its own order of equal moves, beat one long one lost
// down a bad first choice.
class DepthFirstRound {
public:
    // `stackBytes`: the memory for the line being tried, taken here.
    explicit DepthFirstRound(std::size_t stackBytes);

    // One round within `nodes` positions; its moves of equal rank in an
    // order drawn from `shuffle` (0: as listed) and the depth.
    SearchResult run(SearchCore& core, const DealCards& deal, const CompactState& start, const KeyRules& keys,
                     std::uint64_t shuffle, std::uint64_t nodes, std::chrono::steady_clock::time_point deadline);

    // How deep the last round's line was when it stopped.
    std::size_t depth() const { return frames_.size(); }

private:
    // One step of the line being tried: the move that led to it, its own
    // moves and which to try next. The position itself is not kept: the
    // search plays moves forward and takes them back. Its moves are kept
    // while there is room, else listed again on the way back to it.
    struct Frame {
        Step move;
        std::int16_t storeSlot = -1;
        std::uint16_t next = 0;
        std::uint16_t count = 0;
        bool kept = false;
        std::uint32_t begin = 0; // where its moves lie in kept_
    };
    static_assert(sizeof(Frame) <= 16);

    std::vector<Frame> frames_;
    std::vector<Step> kept_;
    std::size_t maxFrames_ = 0;
    std::size_t maxKept_ = 0;
};

} // namespace kestrune::solve
