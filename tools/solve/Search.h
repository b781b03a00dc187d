// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "Progress.h"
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

// A search for a line of moves the game accepts to a position with every
// card home, never passing a position where the game would end. One Search
// takes its memory once and decides any number of positions in turn.
// The first part of the node budget is spent in depth-first rounds, each a
// search afresh with its own order of equal moves: most deals are won early
// on a good line, so a few short tries beat one long one lost down a bad
// first choice. What a depth-first search cannot mend is a bad choice made
// early, under a long line: the rest of the budget goes to beam searches,
// which go through the deck a card at a time and keep the best positions
// of each count of cards dealt. Rounds and beams make one attempt; a budget
// larger than one attempt's goes to more attempts, which tell positions
// apart in other ways that keep every verdict, and shape their beams
// otherwise, and so meet other positions.
// Where the empty work-zone places let a run across, every search takes it
// across in one step (RunMoves.h).
class Search {
public:
    // `memoryBytes`: the share of the budget for the table of positions met,
    // the positions the beams keep and the stack of the line being tried,
    // all taken here.
    Search(std::size_t memoryBytes, SearchRules rules);

    SearchResult run(const DealCards& deal, const CompactState& start, Budget budget);

    // A position stored by a depth-first round: its fingerprint.
    static constexpr std::size_t bytesPerPosition() { return VisitedSet::EntryBytes; }
    // By a beam search: its fingerprint, its copy with the move that led to
    // it and where it came from, its two entries in the ranked lists.
    static constexpr std::size_t bytesPerBeamPosition() { return VisitedSet::EntryBytes + BeamNodeBytes; }
    std::size_t capacity() const { return visited_.capacity(); }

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

    using MoveList = std::array<Step, 512>;

    // A position met by a beam search, with the way back to the start.
    struct Node {
        CompactState state;
        std::uint32_t parent = 0;
        Step move;
    };

    // One depth-first search from the start, within `nodes` positions; its
    // moves of equal rank in an order drawn from `shuffle` (0: as listed).
    SearchResult round(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                       std::chrono::steady_clock::time_point deadline, std::uint64_t shuffle);
    // One beam search from the start within `nodes` positions (Beam.cpp).
    SearchResult beam(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                      std::chrono::steady_clock::time_point deadline, const BeamShape& shape, std::uint64_t shuffle);
    // Depth-first rounds, then the beams, within `nodes` more positions. The
    // rounds draw their orders of equal moves from the deal's `seed`; a
    // `salt` other than 0 draws every order, the beams' too, from itself.
    // False when the budget goes on to another attempt.
    bool attempt(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                 std::chrono::steady_clock::time_point deadline, std::uint64_t seed, std::uint64_t salt,
                 const std::array<BeamShape, 3>& beams, SearchResult& result);
    // What a search does with a position a move has just reached.
    enum class Admission { New, Passed, Over };
    // Stores the position when it is new and the game goes on there,
    // counting it against `nodes`; Passed when it was met before or the game
    // ends there; Over, with the verdict in `result`, when the budget ends
    // the search.
    Admission admit(const CompactPosition& position, SearchResult& result, std::uint64_t nodes,
                    std::chrono::steady_clock::time_point deadline);
    // Takes what a search of one phase found into the run's result; false
    // when the budget goes on to the next search.
    bool settle(SearchResult& tried, SearchResult& result);
    // The position's moves in the order they are tried.
    std::size_t listMoves(const CompactPosition& position, MoveList& moves) const;
    bool ends(const CompactPosition& position) const;

    SearchRules rules_;
    // The keys that keep every verdict, and those of the present search.
    KeyRules exactKeys_;
    KeyRules keys_;
    VisitedSet visited_;
    std::vector<Frame> frames_;
    std::vector<Step> kept_;
    static constexpr std::size_t BeamNodeBytes = sizeof(Node) + 2 * sizeof(std::uint64_t);
    std::vector<Node> nodes_;
    // The beam's positions of the present count of cards dealt, rank above
    // and node below: those still to take up, and all of them.
    std::vector<std::uint64_t> open_;
    std::vector<std::uint64_t> ranked_;
    std::size_t maxNodes_ = 0;
    std::size_t maxFrames_ = 0;
    std::size_t maxKept_ = 0;
    std::uint64_t shuffle_ = 0;
};

} // namespace kestrune::solve
