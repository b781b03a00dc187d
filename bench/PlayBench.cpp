// SPDX-License-Identifier: MIT
#include "Positions.h"
#include "support/NullView.h"

#include "engine/Clock.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrune::bench {

using support::NullView;
namespace {

// A game that random releases cannot end counts as played at this many.
constexpr long MaxReleasesPerGame = 200000;

// A long stream of random releases, new games included whenever one ends.
void BM_HandleClick_RandomStream(benchmark::State& state)
{
    std::mt19937 random(1);
    const std::vector<Release> releases = randomReleases(random, 1 << 20);
    NullView view;
    ManualClock clock{1000000000};
    const auto game = std::make_unique<Game>(view, clock);
    game->newDeal();
    std::size_t next = 0;
    for (auto _ : state) {
        const Release& r = releases[next];
        next = (next + 1) & (releases.size() - 1);
        game->handleClick(r.button, r.x, r.y);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["verdicts"] = static_cast<double>(view.verdicts);
}
BENCHMARK(BM_HandleClick_RandomStream);

// From a deal to its verdict by random releases; each game a deal of its own.
void BM_WholeRandomGame(benchmark::State& state)
{
    std::mt19937 random(2);
    const std::vector<Release> releases = randomReleases(random, 1 << 20);
    NullView view;
    ManualClock clock{1000000000};
    const auto game = std::make_unique<Game>(view, clock);
    std::size_t next = 0;
    long clicks = 0;
    long unfinished = 0;
    for (auto _ : state) {
        clock.set(clock.now() + 1);
        game->newDeal();
        const long before = view.verdicts;
        long left = MaxReleasesPerGame;
        while (view.verdicts == before && left-- > 0) {
            const Release& r = releases[next];
            next = (next + 1) & (releases.size() - 1);
            game->handleClick(r.button, r.x, r.y);
        }
        clicks += MaxReleasesPerGame - left;
        unfinished += left < 0 ? 1 : 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["releases_per_game"] =
        benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
    state.counters["unfinished"] = static_cast<double>(unfinished);
}
BENCHMARK(BM_WholeRandomGame);

} // namespace
} // namespace kestrune::bench
