// SPDX-License-Identifier: MIT
// The solver's search: positions a second on a deal it cannot settle within
// the budget, and a whole decision of a deal it wins quickly.
#include "Deals.h"
#include "Search.h"

#include <benchmark/benchmark.h>

namespace kestrune::bench {
namespace {

using namespace kestrune::solve;

constexpr std::size_t Memory = std::size_t{256} << 20;

void BM_Search_PositionsPerSecond(benchmark::State& state)
{
    const Problem problem = dealOfClock(1000000000);
    Search search(Memory, {true, true});
    const Budget budget{static_cast<std::uint64_t>(state.range(0)), std::chrono::seconds(600)};
    std::uint64_t nodes = 0;
    for (auto _ : state)
        nodes += search.run(problem.deal, problem.start, budget).nodes;
    state.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["bytes_per_position"] = static_cast<double>(Search::bytesPerPosition());
    state.counters["bytes_per_beam_position"] = static_cast<double>(Search::bytesPerBeamPosition());
}
BENCHMARK(BM_Search_PositionsPerSecond)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_Search_QuickWin(benchmark::State& state)
{
    const Problem problem = dealOfClock(1000000003);
    Search search(Memory, {true, true});
    for (auto _ : state)
        benchmark::DoNotOptimize(search.run(problem.deal, problem.start, {2'000'000, std::chrono::seconds(600)}).verdict);
}
BENCHMARK(BM_Search_QuickWin)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrune::bench
