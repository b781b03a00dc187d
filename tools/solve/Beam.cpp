// SPDX-License-Identifier: MIT
#include "Beam.h"

#include "Lookahead.h"

#include <algorithm>
#include <functional>

namespace kestrune::solve {

namespace {

// Each count of cards dealt takes the budget left shared among the counts
// still to come and a few more: the last count, with the deck used up, is
// the end of the game and gets what is left.
constexpr int SpareCounts = 4;

// A rank in the high half of a word, a node in the low half: the greatest
// word is the best position and, among equals, the one met last, so that a
// line that keeps its rank is followed down as a depth-first search would.
constexpr std::uint64_t entryOf(int rank, std::uint32_t node)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(rank) ^ 0x80000000u) << 32 | node;
}

constexpr std::uint32_t nodeOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry); }

} // namespace

BeamSearch::BeamSearch(std::size_t maxNodes) : maxNodes_(maxNodes)
{
    nodes_.reserve(maxNodes_);
    open_.reserve(maxNodes_);
    ranked_.reserve(maxNodes_);
}

SearchResult BeamSearch::run(SearchCore& core, const DealCards& deal, const CompactState& start, const KeyRules& keys,
                             std::uint64_t tieSalt, const BeamShape& shape, std::uint64_t nodes,
                             std::chrono::steady_clock::time_point deadline)
{
    SearchResult result;
    result.nodes = 1;
    if (CompactPosition(deal, start).allHome()) {
        result.verdict = Verdict::Winnable;
        return result;
    }
    result.verdict = Verdict::UnknownNodes;
    const SearchContext context{keys, tieSalt};
    core.startSearch(nodes);
    nodes_.clear();
    nodes_.push_back({start, 0, Step{Move::deal()}});
    core.addStart(CompactPosition(deal, start), keys);

    // Keeps a new position met by `move` from node `from`; false when it is
    // not kept, and then `over` when the budget ends the search.
    bool over = false;
    const auto add = [&](const CompactPosition& next, const Fingerprint& key, std::uint32_t from, Step move) {
        SearchCore::Admission admitted = core.admit(next, key, result, nodes, deadline);
        if (admitted == SearchCore::Admission::New && nodes_.size() == maxNodes_) {
            result.verdict = Verdict::UnknownMemory;
            admitted = SearchCore::Admission::Over;
        }
        over = admitted == SearchCore::Admission::Over;
        if (admitted != SearchCore::Admission::New)
            return false;
        nodes_.push_back({next.state(), from, move});
        return true;
    };

    std::vector<std::uint32_t> seeds{0};
    SearchCore::MoveList moves;
    while (!seeds.empty()) {
        const int fed = nodes_[seeds.front()].state.fed;
        const bool deckDone = fed >= deal.feedSize;
        const std::uint64_t left = nodes - result.nodes;
        const std::uint64_t countEnd =
            result.nodes + (deckDone ? left : left / static_cast<std::uint64_t>(deal.feedSize - fed + SpareCounts));
        // Every position of this count met: open_ holds those still to take up.
        ranked_.clear();
        for (const std::uint32_t seed : seeds)
            ranked_.push_back(entryOf(progressOf(CompactPosition(deal, nodes_[seed].state), shape.ranking), seed));
        open_ = ranked_;
        std::make_heap(open_.begin(), open_.end());
        while (!open_.empty() && result.nodes < countEnd) {
            std::pop_heap(open_.begin(), open_.end());
            const std::uint32_t index = nodeOf(open_.back());
            open_.pop_back();
            const CompactState from = nodes_[index].state;
            const std::size_t count = core.listMoves(CompactPosition(deal, from), context, moves);
            // Every position the moves reach, and its entry in the table of
            // positions met asked for, before the first is looked up there.
            for (std::size_t i = 0; i < count; ++i) {
                if (moves[i].move.isDeal())
                    continue;
                CompactPosition next(deal, from);
                playStep(next, moves[i]);
                children_[i] = {next.state(), fingerprintOf(next, keys)};
                core.prefetch(children_[i].key);
            }
            for (std::size_t i = 0; i < count; ++i) {
                if (moves[i].move.isDeal())
                    continue;
                const CompactPosition next(deal, children_[i].state);
                if (next.allHome()) {
                    std::vector<Step> steps{moves[i]};
                    for (std::uint32_t at = index; at != 0; at = nodes_[at].parent)
                        steps.push_back(nodes_[at].move);
                    CompactPosition replay(deal, start);
                    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
                        expandStep(replay, *step, result.line);
                    result.verdict = Verdict::Winnable;
                    return result;
                }
                if (!add(next, children_[i].key, index, moves[i])) {
                    if (over)
                        return result;
                    continue;
                }
                const std::uint64_t entry = entryOf(progressOf(next, shape.ranking), static_cast<std::uint32_t>(nodes_.size() - 1));
                open_.push_back(entry);
                std::push_heap(open_.begin(), open_.end());
                ranked_.push_back(entry);
            }
        }
        if (deckDone)
            break;
        // The best by the present go on to be judged by the cards to come:
        // of those, the best deal the next card.
        const std::size_t pool = std::min(shape.width * shape.lookaheadPool, ranked_.size());
        std::partial_sort(ranked_.begin(), ranked_.begin() + static_cast<std::ptrdiff_t>(pool), ranked_.end(), std::greater<>());
        if (shape.lookaheadPool > 1) {
            ranked_.resize(pool);
            for (std::uint64_t& entry : ranked_)
                entry = entryOf(lookaheadOf(CompactPosition(deal, nodes_[nodeOf(entry)].state), deal, shape.ranking), nodeOf(entry));
            std::sort(ranked_.begin(), ranked_.end(), std::greater<>());
        }
        const std::size_t keep = std::min(shape.width, ranked_.size());
        seeds.clear();
        for (std::size_t i = 0; i < keep; ++i) {
            const std::uint32_t index = nodeOf(ranked_[i]);
            CompactPosition next(deal, nodes_[index].state);
            next.play(Move::deal());
            if (add(next, fingerprintOf(next, keys), index, Step{Move::deal()}))
                seeds.push_back(static_cast<std::uint32_t>(nodes_.size() - 1));
            else if (over)
                return result;
        }
    }
    // Positions left behind were never taken up: an empty beam proves nothing.
    return result;
}

} // namespace kestrune::solve
