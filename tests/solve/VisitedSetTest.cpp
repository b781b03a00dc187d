// SPDX-License-Identifier: MIT
// The table of positions met: a search of n positions always finds room for
// them, however small the part of the table it probes, and what it stored
// once it finds again.
#include "VisitedSet.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kestrune::solve::test {
namespace {

Fingerprint nth(std::uint64_t n)
{
    // Spread like real fingerprints: the low word picks the probe.
    const std::uint64_t low = (n + 1) * 0x9e3779b97f4a7c15ULL;
    return {low, n & 0x0000ffffffffffffULL};
}

TEST(VisitedSetTest, ASearchOfNPositionsHasRoomForAllOfThem)
{
    VisitedSet visited(std::size_t{16} << 20);
    for (const std::uint64_t positions : {1ULL, 7ULL, 500ULL, 20'000ULL}) {
        visited.startSearch(positions);
        for (std::uint64_t n = 0; n < positions; ++n)
            ASSERT_EQ(visited.add(nth(n)), VisitedSet::Added::New) << positions << " positions, the " << n << "th";
        for (std::uint64_t n = 0; n < positions; ++n)
            ASSERT_EQ(visited.add(nth(n)), VisitedSet::Added::Seen) << positions << " positions, the " << n << "th";
    }
}

TEST(VisitedSetTest, ASmallSearchProbesOnlyASmallPartOfTheTable)
{
    VisitedSet visited(std::size_t{16} << 20);
    visited.startSearch(100);
    std::uint64_t stored = 0;
    while (visited.add(nth(stored)) == VisitedSet::Added::New)
        ++stored;
    EXPECT_GE(stored, 100u);
    EXPECT_LT(stored, 1000u);
    // The next search starts empty, with the whole table if it asks for it.
    visited.startSearch();
    EXPECT_EQ(visited.add(nth(0)), VisitedSet::Added::New);
    EXPECT_EQ(visited.size(), 1u);
}

TEST(VisitedSetTest, AskingForMoreThanTheTableHoldsStopsAtItsSize)
{
    VisitedSet visited(std::size_t{64} << 10);
    visited.startSearch(1'000'000);
    std::uint64_t stored = 0;
    while (visited.add(nth(stored)) == VisitedSet::Added::New)
        ++stored;
    EXPECT_EQ(stored, visited.capacity() / 4 * 3);
}

} // namespace
} // namespace kestrune::solve::test
