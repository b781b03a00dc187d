// SPDX-License-Identifier: MIT
#include "support/NullView.h"

#include "engine/Clock.h"
#include "engine/Game.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kestrune::bench {

using support::NullView;
namespace {

// Reseed, shuffle, clear all 28392 slots of the grid, deal thirteen cards.
void BM_NewDeal(benchmark::State& state)
{
    NullView view;
    ManualClock clock{1000000000};
    const auto game = std::make_unique<Game>(view, clock);
    std::uint32_t seconds = 1000000000;
    for (auto _ : state) {
        clock.set(++seconds);
        game->newDeal();
        benchmark::DoNotOptimize(game->table());
    }
}
BENCHMARK(BM_NewDeal);

} // namespace
} // namespace kestrune::bench
