// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "PositionKey.h"
#include "RunMoves.h"
#include "VisitedSet.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrune::solve {

enum class Verdict { Winnable, NotWinnable, UnknownNodes, UnknownMemory, UnknownTime };

struct Budget {
    std::uint64_t nodes = 0;
    std::chrono::milliseconds time{0};
};

struct SearchRules {
    // When false, a game ends only where no legal move at all is left, not
    // where the game's move finder finds none.
    bool gameEnding = true;
    // When false, the plain search: every legal move, every position told
    // apart by its piles in order. Verdicts must not depend on it.
    bool pruning = true;
};

struct SearchResult {
    Verdict verdict = Verdict::NotWinnable;
    // Positions reached and stored, the start included.
    std::uint64_t nodes = 0;
    // The moves from the start to the win.
    std::vector<Move> line;
    // Not winnable: the positions stored by the search that ran its course,
    // every position the game can reach from the start.
    std::uint64_t reach = 0;
};

// How one search tells positions apart and orders moves of equal rank.
// Each search is given its own; nothing of it is kept between searches.
struct SearchContext {
    KeyRules keys;
    // Drawn afresh for each list of moves: 0 lists equal moves as they come.
    std::uint64_t tieSalt = 0;
};

// What the depth-first rounds and the beam searches share: the moves of a
// position in the order they are tried, the game's ending, and the table of
// positions met.
class SearchCore {
public:
    using MoveList = std::array<Step, 512>;

    SearchCore(std::size_t tableBytes, SearchRules rules) : rules_(rules), visited_(tableBytes) {}

    const SearchRules& rules() const { return rules_; }
    std::size_t capacity() const { return visited_.capacity(); }

    // The position's moves in the order they are tried.
    std::size_t listMoves(const CompactPosition& position, const SearchContext& context, MoveList& moves) const;
    bool ends(const CompactPosition& position) const;

    // A new search within `nodes` positions, and its start.
    void startSearch(std::uint64_t nodes) { visited_.startSearch(nodes); }
    void addStart(const CompactPosition& start, const KeyRules& keys) { visited_.add(fingerprintOf(start, keys)); }

    // What a search does with a position a move has just reached.
    enum class Admission { New, Passed, Over };
    // Stores the position when it is new and the game goes on there,
    // counting it against `nodes`; Passed when it was met before or the game
    // ends there; Over, with the verdict in `result`, when the budget ends
    // the search.
    Admission admit(const CompactPosition& position, const KeyRules& keys, SearchResult& result, std::uint64_t nodes,
                    std::chrono::steady_clock::time_point deadline)
    {
        return admit(position, fingerprintOf(position, keys), result, nodes, deadline);
    }
    // The same, with the position's fingerprint worked out before (and
    // prefetched), as a search does that has several positions in hand.
    Admission admit(const CompactPosition& position, const Fingerprint& key, SearchResult& result, std::uint64_t nodes,
                    std::chrono::steady_clock::time_point deadline);
    void prefetch(const Fingerprint& key) const { visited_.prefetch(key); }

private:
    SearchRules rules_;
    VisitedSet visited_;
};

} // namespace kestrune::solve
