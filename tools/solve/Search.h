// SPDX-License-Identifier: MIT
#pragma once

#include "Beam.h"
#include "DepthFirst.h"
#include "Schedule.h"
#include "SearchCore.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kestrune::solve {

// A search for a line of moves the game accepts to a position with every
// card home, never passing a position where the game would end. One Search
// takes its memory once and decides any number of positions in turn.
// The budget goes to attempts as the schedule plans them (Schedule.h):
// each attempt depth-first rounds (DepthFirst.h) first, then beam searches
// (Beam.h), two strategies over one core (SearchCore.h). Each search is
// told how to tell positions apart and how to order equal moves; which
// attempt it belongs to, it does not know.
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
    // By a beam search: its fingerprint and what the beam keeps of it.
    static constexpr std::size_t bytesPerBeamPosition() { return VisitedSet::EntryBytes + BeamSearch::BytesPerNode; }
    std::size_t capacity() const { return core_.capacity(); }

private:
    // Depth-first rounds, then the beams, within `nodes` more positions,
    // telling positions apart by `keys`. The rounds draw their orders of
    // equal moves from the deal's `seed`; a `salt` other than 0 draws every
    // order, the beams' too, from itself. False when the budget goes on to
    // another attempt.
    bool attempt(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                 std::chrono::steady_clock::time_point deadline, std::uint64_t seed, std::uint64_t salt,
                 const BeamSet& beams, KeyRules& keys, SearchResult& result);
    // Takes what a search of one phase found into the run's result; false
    // when the budget goes on to the next search. It may make `keys` exact.
    bool settle(SearchResult& tried, KeyRules& keys, SearchResult& result) const;

    SearchRules rules_;
    // The keys that keep every verdict.
    KeyRules exactKeys_;
    SearchCore core_;
    DepthFirstRound rounds_;
    BeamSearch beams_;
};

} // namespace kestrune::solve
