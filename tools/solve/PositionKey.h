// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"

#include <cstdint>

namespace kestrune::solve {

// splitmix64's finaliser: a well-mixed number from a few bits of input. The
// fingerprints are built of it, and the search draws its move orders from it.
constexpr std::uint64_t mix(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The full product of two words, for the fingerprints and the table that holds them.
__extension__ using DoubleWord = unsigned __int128;

// A position's fingerprint: 112 bits of two independent hashes of its
// canonical form. Two positions of one search share a fingerprint by chance
// with a probability of about n * n / 2^113 for n positions stored: below
// 10^-18 for the largest budget.
struct Fingerprint {
    std::uint64_t low = 0;
    std::uint64_t high = 0; // the top 16 bits are left free for the store of positions
};

// Which positions count as one.
//  - The aces-row piles are a multiset: moveAllowed judges each pile alone,
//    the move finder asks only whether some aces-row pile (or some empty one)
//    fits, and the win counts kings on all eight; so piles in another order
//    give the same moves, the same end and the same verdict.
//  - The work-zone piles are a multiset only when the game's own ending is
//    left out (rules only): the move finder pairs work-zone piles in their
//    order and its answer can end the game, so there their order stays.
//  - A work-zone pile that is a run is told by its bottom card and height
//    alone, however its cards came there, when `pilesByContent`; else a
//    pile that keeps cards of the start is told apart by whose they are.
//    Both keep every verdict: the game reads nothing of a pile but its cards.
struct KeyRules {
    bool aceRowAsMultiset = true;
    bool workZoneAsMultiset = false;
    bool pilesByContent = true;
};

Fingerprint fingerprintOf(const CompactPosition& position, KeyRules rules);

// A number drawn from the same canonical form by a chain of mixes, to seed a
// search's orders of moves. It is drawn once a search, so it keeps the hash
// that the published verdicts were reached with, and a deal is searched as
// it was before the fingerprints were made cheaper.
std::uint64_t seedOf(const CompactPosition& position, KeyRules rules);

} // namespace kestrune::solve
