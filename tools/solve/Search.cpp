// SPDX-License-Identifier: MIT
#include "Search.h"

#include <algorithm>
#include <utility>

namespace kestrune::solve {

namespace {

// The memory share is split three ways: half for the table of positions
// met, three eighths for the beam searches' positions, an eighth for
// the stack of the depth-first line being tried (a line can grow as long as
// a good part of the positions it meets).
constexpr std::size_t StackShare = 8;
constexpr std::size_t NodeShareEighths = 3;

// Drawn from the deal, so the same deal is searched the same way each time,
// and the same way under the game's ending as under the rules alone: the two
// searches then differ only where the game would end.
std::uint64_t seedOfDeal(const DealCards& deal, const CompactState& start)
{
    return seedOf(CompactPosition(deal, start), {true, false, false});
}

} // namespace

Search::Search(std::size_t memoryBytes, SearchRules rules)
    : rules_(rules),
      exactKeys_{rules.pruning, rules.pruning && !rules.gameEnding, rules.pruning},
      core_(memoryBytes / 2, rules),
      rounds_(memoryBytes / StackShare),
      beams_(memoryBytes / StackShare * NodeShareEighths / BeamSearch::BytesPerNode)
{
}

bool Search::settle(SearchResult& tried, KeyRules& keys, SearchResult& result) const
{
    result.nodes += tried.nodes;
    switch (tried.verdict) {
    case Verdict::UnknownNodes:
        return false;
    case Verdict::NotWinnable:
        // A search that ran its course tried every line, whatever its order,
        // so its "not winnable" is exact, unless it took positions as one
        // that the game's ending tells apart: then the searches after it
        // tell them apart too.
        if (keys.workZoneAsMultiset != exactKeys_.workZoneAsMultiset) {
            keys.workZoneAsMultiset = exactKeys_.workZoneAsMultiset;
            return false;
        }
        break;
    default:
        // A win from any search is a win; time and memory run out for every search alike.
        break;
    }
    result.verdict = tried.verdict;
    result.line = std::move(tried.line);
    result.reach = tried.verdict == Verdict::NotWinnable ? tried.nodes : 0;
    return true;
}

SearchResult Search::run(const DealCards& deal, const CompactState& start, Budget budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget.time;
    const std::uint64_t seed = seedOfDeal(deal, start);
    // Under the game's ending the work zone's order counts, but only where
    // the game is about to end: a line is found far sooner with the work
    // zone taken as a multiset, and it cannot pass an ending position, as
    // every position it plays is checked in its own order. A search that
    // runs its course that way proves nothing (see settle).
    KeyRules keys{rules_.pruning, rules_.pruning, rules_.pruning};
    SearchResult result;
    result.verdict = Verdict::UnknownNodes;
    for (std::uint64_t number = 0; result.nodes < budget.nodes; ++number) {
        const std::uint64_t nodes = std::min(AttemptNodes, budget.nodes - result.nodes);
        const std::uint64_t before = result.nodes;
        const AttemptPlan plan = attemptPlan(number);
        keys.pilesByContent = rules_.pruning && plan.pilesByContent;
        keys.aceRowAsMultiset = rules_.pruning && plan.aceRowAsMultiset;
        const std::uint64_t salt = plan.ownOrders ? mix(seed ^ number) : 0;
        if (attempt(deal, start, nodes, deadline, seed, salt, plan.beams, keys, result) || result.nodes == before)
            break;
    }
    return result;
}

bool Search::attempt(const DealCards& deal, const CompactState& start, std::uint64_t nodes,
                     std::chrono::steady_clock::time_point deadline, std::uint64_t seed, std::uint64_t salt,
                     const BeamSet& beams, KeyRules& keys, SearchResult& result)
{
    const std::uint64_t end = result.nodes + nodes;
    const std::uint64_t depthFirstNodes = result.nodes + nodes * DepthFirstPercent / 100;
    const std::uint64_t orders = salt == 0 ? seed : salt;
    std::uint64_t roundNodes = FirstRoundNodes;
    for (std::uint64_t number = 0; result.nodes + roundNodes <= depthFirstNodes; ++number) {
        SearchResult tried =
            rounds_.run(core_, deal, start, keys, number == 0 && salt == 0 ? 0 : mix(orders + number), roundNodes, deadline);
        if (settle(tried, keys, result))
            return true;
        roundNodes = roundNodes * RoundGrowthPercent / 100;
    }
    bool cramped = false;
    const std::size_t room = beams_.capacity();
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::uint64_t left = end > result.nodes ? end - result.nodes : 0;
        std::uint64_t share = left / (beams.size() - i);
        // A beam keeps every position it meets, so it takes no more of the
        // budget than it has room for, and leaves the rest to the next.
        if (share >= room) {
            share = room > 0 ? room - 1 : 0;
            cramped = true;
        }
        if (share == 0)
            break;
        // A beam orders its equal moves by one salt for its whole search,
        // drawn from its own and the depth at which the last round stopped.
        const std::uint64_t shuffle = salt == 0 ? 0 : mix(salt + i);
        const std::uint64_t tieSalt = shuffle == 0 ? 0 : mix(shuffle ^ rounds_.depth());
        SearchResult tried = beams_.run(core_, deal, start, keys, tieSalt, beams[i], share, deadline);
        if (settle(tried, keys, result))
            return true;
    }
    // Undecided with room for fewer positions than the budget allowed: the memory ran short.
    if (cramped) {
        result.verdict = Verdict::UnknownMemory;
        return true;
    }
    return false;
}

} // namespace kestrune::solve
