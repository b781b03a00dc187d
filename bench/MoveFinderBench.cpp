// SPDX-License-Identifier: MIT
#include "Positions.h"
#include "support/NullView.h"

#include "engine/Clock.h"
#include "engine/MoveFinder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrune::bench {

using support::NullView;
namespace {

// The benchmarks below each set up a game and hand it here with the answer the search must give.
// One search outside the timing checks that answer first, so a position that no longer behaves as
// intended ends in an error, not in a time for some other search.
void searchOn(benchmark::State& state, const Game& game, bool expected)
{
    NullView view;
    if (findMove(game.table(), game.deck(), view) != expected) {
        state.SkipWithError("the position does not give the result it was laid out for");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(findMove(game.table(), game.deck(), view));
}

void BM_FindMove_FreshDeal(benchmark::State& state)
{
    NullView view;
    ManualClock clock{1000000000};
    const auto game = std::make_unique<Game>(view, clock);
    game->newDeal();
    searchOn(state, *game, true);
}
BENCHMARK(BM_FindMove_FreshDeal);

void BM_FindMove_DeckUsedUp(benchmark::State& state)
{
    NullView view;
    ManualClock clock{1000000482};
    const auto game = std::make_unique<Game>(view, clock);
    playToEmptyDeck(*game);
    if (game->deck().hasCards()) {
        state.SkipWithError("the deck was not used up");
        return;
    }
    NullView probe;
    // How the greedy play ends is not known beforehand, so the expected answer comes from a search
    // of its own.
    searchOn(state, *game, findMove(game->table(), game->deck(), probe));
}
BENCHMARK(BM_FindMove_DeckUsedUp);

void BM_FindMove_LongestSearch(benchmark::State& state)
{
    NullView view;
    ManualClock clock{1000000000};
    const auto game = std::make_unique<Game>(view, clock);
    game->newDeal();
    layLongestSearch(*game);
    searchOn(state, *game, false);
    NullView counted;
    // A single search into a fresh view, so that status_chars does not grow with the number of
    // iterations.
    findMove(game->table(), game->deck(), counted);
    state.counters["status_chars"] = static_cast<double>(counted.characters);
}
BENCHMARK(BM_FindMove_LongestSearch);

} // namespace
} // namespace kestrune::bench
