// SPDX-License-Identifier: MIT
#include "SafeCards.h"

#include <algorithm>
#include <cstddef>

namespace kestrune::solve {

namespace {

// Works out, for one suit, how many runs a set of cards needs and from which counts on taking one
// more card of a rank costs no extra run. Each count of the suit is numbered in base 3, so adding
// a card is adding a power of three. The table is filled from leastRuns over all these numbers,
// then thinned to its minimal entries, which leastSafeCounts hands out.
constexpr int Counts = 1594323; // 3^13: every count of a suit

SuitCounts countsOf(int index)
{
    // Rank 0 is the lowest digit: index 5 is 2 + 1 * 3, so two of rank 0 and one of rank 1.
    SuitCounts counts{};
    for (auto& count : counts) {
        count = static_cast<std::uint8_t>(index % 3);
        index /= 3;
    }
    return counts;
}

int runsInTheWorkZone(const SuitCounts& w)
{
    int starts = 0;
    bool any = false;
    for (std::size_t rank = 0; rank < RankCount; ++rank) {
        starts += std::max(0, w[rank] - w[(rank + 1) % RankCount]);
        any = any || w[rank] > 0;
    }
    // A closed circle has no start: one card of every rank gives 13 differences of 0, yet is still
    // one run.
    return starts > 0 ? starts : any ? 1 : 0;
}

std::vector<std::vector<SuitCounts>> computeLeastSafe()
{
    std::vector<std::uint8_t> least(Counts);
    for (int index = 0; index < Counts; ++index)
        least[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(leastRuns(countsOf(index)));
    std::vector<std::vector<SuitCounts>> result(RankCount);
    std::vector<bool> safe(Counts);
    int power = 1; // 3^rank
    for (int rank = 0; rank < RankCount; ++rank, power *= 3) {
        // From the fullest count down, so that every larger count is known.
        // Where both copies of the rank are out, the card is not there to take.
        std::fill(safe.begin(), safe.end(), false);
        for (int index = Counts; index-- > 0;) {
            const SuitCounts counts = countsOf(index);
            // Skipping a digit of 2 also keeps `index + power` from carrying into the next rank.
            if (counts[static_cast<std::size_t>(rank)] == 2)
                continue;
            bool ok = least[static_cast<std::size_t>(index + power)] <= least[static_cast<std::size_t>(index)];
            int step = 1;
            for (std::size_t r = 0; r < RankCount && ok; ++r, step *= 3) {
                // The card being taken uses up a copy, so with the other copy already out this
                // rank cannot grow.
                const int larger = counts[r] + (static_cast<int>(r) == rank ? 1 : 0);
                if (larger < 2)
                    ok = safe[static_cast<std::size_t>(index + step)];
            }
            safe[static_cast<std::size_t>(index)] = ok;
        }
        for (int index = 0; index < Counts; ++index) {
            if (!safe[static_cast<std::size_t>(index)])
                continue;
            const SuitCounts counts = countsOf(index);
            bool leastOne = true;
            int step = 1;
            // One card fewer is enough to test, as safe counts are closed upwards.
            for (std::size_t r = 0; r < RankCount && leastOne; ++r, step *= 3)
                if (counts[r] > 0)
                    leastOne = !safe[static_cast<std::size_t>(index - step)];
            if (leastOne)
                result[static_cast<std::size_t>(rank)].push_back(counts);
        }
    }
    return result;
}

} // namespace

int leastRuns(const SuitCounts& counts)
{
    int least = RankCount * 2;
    // The first pile holds ranks below `first`, the second below `second`.
    for (std::size_t first = 0; first <= RankCount; ++first) {
        // A pile cannot pass a missing rank, so longer ones fail too.
        if (first > 0 && counts[first - 1] == 0)
            break;
        for (std::size_t second = 0; second <= first; ++second) {
            if (second > 0 && counts[second - 1] < 2)
                break;
            SuitCounts work = counts;
            for (std::size_t rank = 0; rank < first; ++rank)
                work[rank] = static_cast<std::uint8_t>(work[rank] - 1 - (rank < second ? 1 : 0));
            least = std::min(least, runsInTheWorkZone(work));
        }
    }
    return least;
}

const std::vector<SuitCounts>& leastSafeCounts(int rank)
{
    // Built on the first call and kept, so the returned reference stays valid; `rank` must be 0 to
    // 12, as it is not checked.
    static const std::vector<std::vector<SuitCounts>> table = computeLeastSafe();
    return table[static_cast<std::size_t>(rank)];
}

} // namespace kestrune::solve
