// SPDX-License-Identifier: MIT
#pragma once

#include "Progress.h"
#include "SearchCore.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

// A beam search. The deck is the one thing in a game that only goes
// forward, so the search goes through it a card at a time: among the
// positions with as many cards dealt, it takes up the best first, making
// every move but a deal, within its share of the budget; then the best
// `width` positions of that count deal the next card and the search goes on
// from them alone, chosen among the best by the present by how a greedy
// play of the rest of the deck ends from each (Lookahead.h). Every position
// met is kept with the move that led to it, so a win is traced back to the
// start. It mends what a depth-first round cannot, a bad choice made early
// under a long line: it never follows one line alone.
class BeamSearch {
public:
    // Room for `maxNodes` positions, taken here.
    explicit BeamSearch(std::size_t maxNodes);

    // One beam search within `nodes` positions, shaped by `shape`; its moves
    // of equal rank all in the order drawn from `tieSalt` (0: as listed).
    SearchResult run(SearchCore& core, const DealCards& deal, const CompactState& start, const KeyRules& keys,
                     std::uint64_t tieSalt, const BeamShape& shape, std::uint64_t nodes,
                     std::chrono::steady_clock::time_point deadline);

    std::size_t capacity() const { return maxNodes_; }

private:
    // A position met, with the way back to the start.
    struct Node {
        CompactState state;
        std::uint32_t parent = 0;
        Step move;
    };

public:
    // A position kept: itself with the move that led to it and where it came
    // from, and its two entries in the ranked lists.
    static constexpr std::size_t BytesPerNode = sizeof(Node) + 2 * sizeof(std::uint64_t);

private:
    // The positions one position's moves reach, with their fingerprints.
    struct Child {
        CompactState state;
        Fingerprint key;
    };
    std::array<Child, std::tuple_size_v<SearchCore::MoveList>> children_;
    std::vector<Node> nodes_;
    // The positions of the present count of cards dealt, rank above and
    // node below: those still to take up, and all of them.
    std::vector<std::uint64_t> open_;
    std::vector<std::uint64_t> ranked_;
    std::size_t maxNodes_ = 0;
};

} // namespace kestrune::solve
