// SPDX-License-Identifier: MIT
#include "ExhaustiveSearch.h"

#include "PositionKey.h"

#include "engine/MoveGenerator.h"
#include "engine/MoveSearch.h"

#include <algorithm>
#include <chrono>

namespace kestrune::solve {

namespace {
// A tenth of the memory for the line being tried: a position and its moves a step.
constexpr std::size_t StackShareTenths = 1;
constexpr std::size_t FrameBytes = 256;
constexpr std::uint64_t ClockInterval = 4096;
// Every position told apart: piles in order, by whose cards they hold.
constexpr KeyRules Exact{false, false, false};
} // namespace

ExhaustiveSearch::ExhaustiveSearch(std::size_t memoryBytes, bool gameEnding)
    : gameEnding_(gameEnding),
      maxFrames_(std::max<std::size_t>(memoryBytes / 10 * StackShareTenths / FrameBytes, 16)),
      visited_(memoryBytes - memoryBytes / 10 * StackShareTenths)
{
}

SearchResult ExhaustiveSearch::run(const DealCards& deal, const CompactState& start, Budget budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    visited_.startSearch();
    SearchResult result;
    const auto listed = [&](const CompactState& state) {
        std::vector<Move> moves;
        forEachMove(CompactPosition(deal, state), [&](Move move) { moves.push_back(move); });
        return moves;
    };
    const auto stop = [&](Verdict verdict) {
        result.verdict = verdict;
        return result;
    };
    result.nodes = 1;
    if (CompactPosition(deal, start).allHome())
        return stop(Verdict::Winnable);
    visited_.add(fingerprintOf(CompactPosition(deal, start), Exact));
    std::vector<Frame> line;
    line.push_back({start, listed(start), 0});
    while (!line.empty()) {
        Frame& frame = line.back();
        if (frame.next == frame.moves.size()) {
            line.pop_back();
            continue;
        }
        const Move move = frame.moves[frame.next++];
        CompactPosition next(deal, frame.state);
        next.play(move);
        if (next.allHome()) {
            for (std::size_t i = 1; i < line.size(); ++i)
                result.line.push_back(line[i - 1].moves[line[i - 1].next - 1]);
            result.line.push_back(move);
            return stop(Verdict::Winnable);
        }
        // Where the game itself would end, play goes no further.
        if (gameEnding_ && !next.deckHasCards() && !next.hasCards(Store, StorePile) && !findMove(next))
            continue;
        switch (visited_.add(fingerprintOf(next, Exact))) {
        case VisitedSet::Added::Seen:
            continue;
        case VisitedSet::Added::Full:
            return stop(Verdict::UnknownMemory);
        case VisitedSet::Added::New:
            break;
        }
        if (++result.nodes >= budget.nodes)
            return stop(Verdict::UnknownNodes);
        if (result.nodes % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline)
            return stop(Verdict::UnknownTime);
        if (line.size() == maxFrames_)
            return stop(Verdict::UnknownMemory);
        line.push_back({next.state(), listed(next.state()), 0});
    }
    result.reach = result.nodes;
    return stop(Verdict::NotWinnable);
}

} // namespace kestrune::solve
