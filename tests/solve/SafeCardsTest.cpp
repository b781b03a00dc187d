// SPDX-License-Identifier: MIT
// A suit's least number of runs, and the cards that may leave the store at
// once because taking them out never needs another run.
#include "SafeCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <string>

namespace kestrune::solve::test {
namespace {

// Counts written rank by rank from the ace: "2100000000001" is both aces,
// one two and one king.
SuitCounts countsOf(const std::string& text)
{
    SuitCounts counts{};
    for (std::size_t rank = 0; rank < RankCount; ++rank)
        counts[rank] = static_cast<std::uint8_t>(text[rank] - '0');
    return counts;
}

TEST(SafeCardsTest, LeastRunsLayTheSuitInAsFewRunsAsTheRulesLet)
{
    struct Case {
        const char* counts;
        int runs;
        const char* why;
    };
    const Case cases[] = {
        {"0000000000000", 0, "nothing out"},
        {"1111111111111", 0, "ace to king on one aces-row pile"},
        {"2222222222222", 0, "both packs' suit on two aces-row piles"},
        {"0000100000000", 1, "a five alone"},
        {"0000200000000", 2, "two fives cannot lie on each other"},
        {"0001100000000", 1, "the four on the five"},
        {"0001200000000", 2, "one four for two fives"},
        {"0111111111111", 1, "no ace: two to king is one run"},
        {"1000000000001", 1, "the king alone, or on the ace"},
        {"0100000000001", 2, "a king and a two with no ace between them"},
        {"1100000000001", 1, "ace and two home, the king alone"},
        {"1200000000000", 1, "one two home on the ace, the other alone"},
        {"2111111111111", 0, "one suit home, the second ace on the other pile"},
        {"0211111111111", 2, "no ace: the two twos start two runs"},
        {"2222222222221", 0, "one king short of home"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leastRuns(countsOf(c.counts)), c.runs) << c.counts << ": " << c.why;
}

bool isSafe(int rank, const SuitCounts& counts)
{
    const auto& least = leastSafeCounts(rank);
    return std::any_of(least.begin(), least.end(), [&](const SuitCounts& low) {
        for (std::size_t r = 0; r < RankCount; ++r)
            if (counts[r] < low[r])
                return false;
        return true;
    });
}

// Every count at or above `counts` that leaves room for one more card of
// `rank`: whether taking that card out never needs more runs there.
bool neverNeedsMoreRuns(int rank, SuitCounts counts, std::size_t from = 0)
{
    if (from == RankCount) {
        SuitCounts with = counts;
        ++with[static_cast<std::size_t>(rank)];
        return leastRuns(with) <= leastRuns(counts);
    }
    const int most = static_cast<int>(from) == rank ? 1 : 2;
    for (int count = counts[from]; count <= most; ++count) {
        counts[from] = static_cast<std::uint8_t>(count);
        if (!neverNeedsMoreRuns(rank, counts, from + 1))
            return false;
    }
    return true;
}

// The table of least safe counts says what every larger count says, on
// counts drawn at random, biased to full so that the larger ones are few.
TEST(SafeCardsTest, SafeWhereNoLargerCountNeedsAnotherRun)
{
    std::mt19937 dice(11);
    std::discrete_distribution<int> count({1, 3, 6});
    int safe = 0;
    int unsafe = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const int rank = static_cast<int>(dice() % RankCount);
        SuitCounts counts{};
        for (std::size_t r = 0; r < RankCount; ++r)
            counts[r] = static_cast<std::uint8_t>(count(dice));
        counts[static_cast<std::size_t>(rank)] = std::min<std::uint8_t>(counts[static_cast<std::size_t>(rank)], 1);
        const bool expected = neverNeedsMoreRuns(rank, counts);
        EXPECT_EQ(isSafe(rank, counts), expected) << "rank " << rank << " draw " << draw;
        (expected ? safe : unsafe) += 1;
    }
    EXPECT_GT(safe, 100);
    EXPECT_GT(unsafe, 100);
}

TEST(SafeCardsTest, EveryAceIsSafeAndNoCardWhereNothingIsOut)
{
    EXPECT_TRUE(isSafe(0, SuitCounts{}));
    for (int rank = 1; rank < RankCount; ++rank)
        EXPECT_FALSE(isSafe(rank, SuitCounts{})) << rank;
}

} // namespace
} // namespace kestrune::solve::test
