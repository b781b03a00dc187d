// SPDX-License-Identifier: MIT
#include "SortingNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kestrune::solve {
namespace {

// A network that sorts every sequence of zeros and ones sorts every sequence
// (the zero-one principle), so these two checks cover all inputs.
template <std::size_t N, const auto& network>
void expectSortsEveryZeroOneSequence()
{
    for (std::uint32_t bits = 0; bits < (1u << N); ++bits) {
        std::array<std::uint8_t, N> values{};
        for (std::size_t i = 0; i < N; ++i)
            values[i] = static_cast<std::uint8_t>(bits >> i & 1);
        sortByNetwork<network>(values);
        ASSERT_TRUE(std::is_sorted(values.begin(), values.end())) << "input bits " << bits;
    }
}

TEST(SortingNetworkTest, SortsEveryZeroOneSequence)
{
    expectSortsEveryZeroOneSequence<8, EightNetwork>();
    expectSortsEveryZeroOneSequence<12, TwelveNetwork>();
}

TEST(SortingNetworkTest, SortsPileCodesAsStdSortDoes)
{
    std::mt19937 random(7);
    // Few distinct values, as piles are: equal codes must come out side by side.
    std::uniform_int_distribution<std::uint32_t> code(0, 5);
    for (int round = 0; round < 1000; ++round) {
        std::array<std::uint32_t, 12> values{};
        for (auto& value : values)
            value = code(random) << 24 | code(random);
        std::array<std::uint32_t, 12> expected = values;
        std::sort(expected.begin(), expected.end());
        sortByNetwork<TwelveNetwork>(values);
        ASSERT_EQ(values, expected);
    }
}

} // namespace
} // namespace kestrune::solve
