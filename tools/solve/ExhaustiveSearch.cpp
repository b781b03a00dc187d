// SPDX-License-Identifier: MIT
#include "ExhaustiveSearch.h"

#include "PositionKey.h"

#include "engine/MoveGenerator.h"
#include "engine/MoveSearch.h"

#include <algorithm>
#include <chrono>

namespace kestrune::solve {

namespace {
// An eighth of the memory for the line being tried, the rest for the
// positions met: a line can grow as long as the positions it meets.
constexpr std::size_t StackShare = 8;
constexpr std::uint64_t ClockInterval = 4096;
// Every position told apart: piles in order, by whose cards they hold.
constexpr KeyRules Exact{false, false, false};
} // namespace

ExhaustiveSearch::ExhaustiveSearch(std::size_t memoryBytes, bool gameEnding)
    : gameEnding_(gameEnding),
      maxFrames_(std::max<std::size_t>(memoryBytes / StackShare / sizeof(Frame), 16)),
      visited_(memoryBytes - memoryBytes / StackShare)
{
}

SearchResult ExhaustiveSearch::run(const DealCards& deal, const CompactState& start, Budget budget, StoreCheck* check)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    visited_.startSearch();
    SearchResult result;
    const auto stop = [&](Verdict verdict) {
        result.verdict = verdict;
        return result;
    };
    CompactPosition position(deal, start);
    result.nodes = 1;
    if (position.allHome())
        return stop(Verdict::Winnable);
    if (check != nullptr && check->reset(deal, start, deadline, StoreCheck::Lines::Any))
        check = nullptr; // no formula for this start
    const auto storeCanEmpty = [&check](const CompactPosition& at) {
        return check == nullptr || check->mayWin(at.state().fed, at.state().store);
    };
    if (!storeCanEmpty(position))
        return stop(Verdict::NotWinnable);
    visited_.add(fingerprintOf(position, Exact));
    std::vector<Frame> line;
    // Taken at once, so that it never grows by copying past its share: the
    // system gives the pages as the line reaches them.
    line.reserve(maxFrames_);
    line.push_back({});
    std::vector<Move> moves;
    while (!line.empty()) {
        Frame& frame = line.back();
        moves.clear();
        forEachMove(position, [&](Move move) { moves.push_back(move); });
        if (frame.next == moves.size()) {
            if (line.size() > 1)
                position.undo(frame.move, frame.storeSlot);
            line.pop_back();
            continue;
        }
        const Move move = moves[frame.next++];
        const int storeSlot = position.storeSlot();
        position.play(move);
        if (position.allHome()) {
            for (std::size_t i = 1; i < line.size(); ++i)
                result.line.push_back(line[i].move);
            result.line.push_back(move);
            return stop(Verdict::Winnable);
        }
        const bool storeStuck = (move.isDeal() || move.from == PlaceOfStore) && !storeCanEmpty(position);
        if (check != nullptr && check->pastDeadline())
            return stop(Verdict::UnknownTime);
        if (storeStuck) {
            position.undo(move, storeSlot);
            continue;
        }
        // Where the game itself would end, play goes no further.
        const bool ends = gameEnding_ && !position.deckHasCards() && !position.hasCards(Store, StorePile) && !findMove(position);
        const VisitedSet::Added added = ends ? VisitedSet::Added::Seen : visited_.add(fingerprintOf(position, Exact));
        if (added == VisitedSet::Added::Full)
            return stop(Verdict::UnknownMemory);
        if (added == VisitedSet::Added::Seen) {
            position.undo(move, storeSlot);
            continue;
        }
        if (++result.nodes >= budget.nodes)
            return stop(Verdict::UnknownNodes);
        if (result.nodes % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline)
            return stop(Verdict::UnknownTime);
        if (line.size() == maxFrames_)
            return stop(Verdict::UnknownMemory);
        line.push_back({move, static_cast<std::int16_t>(storeSlot), 0});
    }
    result.reach = result.nodes;
    return stop(Verdict::NotWinnable);
}

} // namespace kestrune::solve
