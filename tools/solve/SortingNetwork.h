// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kestrune::solve {

// The piles of every position the search meets are sorted for its
// fingerprint. A fixed network of exchanges has no branch to mispredict,
// where an insertion sort of so few elements mispredicts at nearly every step.
template <std::size_t Pairs>
using Network = std::array<std::array<std::uint8_t, 2>, Pairs>;

// Unrolled with the indices as constants, so the values can stay in registers.
template <const auto& network, typename T, std::size_t N>
constexpr void sortByNetwork(std::array<T, N>& values)
{
    [&]<std::size_t... k>(std::index_sequence<k...>) {
        const auto exchange = [&](std::size_t i, std::size_t j) {
            const T low = std::min(values[i], values[j]);
            values[j] = std::max(values[i], values[j]);
            values[i] = low;
        };
        (exchange(network[k][0], network[k][1]), ...);
    }(std::make_index_sequence<network.size()>{});
}

// Batcher's merge exchange for eight elements: 19 exchanges.
inline constexpr Network<19> EightNetwork{{{0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 1}, {2, 3},
                                           {4, 5}, {6, 7}, {2, 4}, {3, 5}, {1, 4}, {3, 6}, {1, 2}, {3, 4}, {5, 6}}};

// Odd-even transposition for twelve elements: twelve rounds of neighbours.
inline constexpr Network<66> TwelveNetwork = [] {
    Network<66> network{};
    std::size_t n = 0;
    for (std::uint8_t round = 0; round < 12; ++round)
        for (std::uint8_t i = round % 2; i + 1 < 12; i += 2)
            network[n++] = {i, static_cast<std::uint8_t>(i + 1)};
    return network;
}();

} // namespace kestrune::solve
