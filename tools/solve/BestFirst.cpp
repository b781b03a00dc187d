// SPDX-License-Identifier: MIT
// The best-first searches of Search: every position met is kept with the
// move that led to it, and the best-ranked one not yet taken up is taken up next.
#include "Search.h"

#include <algorithm>

namespace kestrune::solve {

SearchResult Search::bestFirst(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                               std::chrono::steady_clock::time_point deadline, const ProgressWeights& ranking)
{
    SearchResult result;
    const auto stop = [&](Verdict verdict) {
        result.verdict = verdict;
        return result;
    };
    shuffle_ = 0;
    visited_.startSearch(nodes);
    nodes_.clear();
    open_.clear();
    nodes_.push_back({start, 0, Move::deal()});
    result.nodes = 1;
    visited_.add(fingerprintOf(start, keys_));
    // A rank in the high half of a word, the node in the low half: the
    // greatest word is the best position and, among equals, the one met last,
    // so that a line that keeps its rank is followed down as a depth-first
    // search would.
    const auto entry = [](int rank, std::uint32_t node) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(rank) ^ 0x80000000u) << 32 | node;
    };
    open_.push_back(entry(0, 0));
    MoveList moves;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end());
        const auto index = static_cast<std::uint32_t>(open_.back());
        open_.pop_back();
        const CompactState from = nodes_[index].state;
        const std::size_t count = listMoves(CompactPosition(deal, from), moves);
        for (std::size_t i = 0; i < count; ++i) {
            CompactPosition next(deal, from);
            next.play(moves[i]);
            if (next.allHome()) {
                result.line.push_back(moves[i]);
                for (std::uint32_t at = index; at != 0; at = nodes_[at].parent)
                    result.line.push_back(nodes_[at].move);
                std::reverse(result.line.begin(), result.line.end());
                return stop(Verdict::Winnable);
            }
            if (ends(next))
                continue;
            switch (visited_.add(fingerprintOf(next.state(), keys_))) {
            case VisitedSet::Added::Seen:
                continue;
            case VisitedSet::Added::Full:
                return stop(Verdict::UnknownMemory);
            case VisitedSet::Added::New:
                break;
            }
            if (++result.nodes >= nodes)
                return stop(Verdict::UnknownNodes);
            if (result.nodes % ClockInterval == 0 && std::chrono::steady_clock::now() >= deadline)
                return stop(Verdict::UnknownTime);
            if (nodes_.size() == maxNodes_)
                return stop(Verdict::UnknownMemory);
            const auto node = static_cast<std::uint32_t>(nodes_.size());
            nodes_.push_back({next.state(), index, moves[i]});
            open_.push_back(entry(progressOf(next, ranking), node));
            std::push_heap(open_.begin(), open_.end());
        }
    }
    return stop(Verdict::NotWinnable);
}

} // namespace kestrune::solve
