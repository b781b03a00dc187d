// SPDX-License-Identifier: MIT
#include "PositionKey.h"

#include "SortingNetwork.h"

#include <array>
#include <bit>
#include <cstring>

namespace kestrune::solve {

namespace {

using CanonicalWords = std::array<std::uint64_t, 10>;

// The canonical form, ten words: the store, then the aces row, then the work zone.
CanonicalWords canonicalWords(const CompactPosition& position, KeyRules rules)
{
    const CompactState& state = position.state();
    CanonicalWords words{};
    words[0] = state.store[0];
    words[1] = state.store[1];

    std::array<std::uint8_t, AceRowPiles> ace = state.ace;
    if (rules.aceRowAsMultiset)
        sortByNetwork<EightNetwork>(ace);
    std::memcpy(&words[2], ace.data(), ace.size());
    words[3] = state.fed;

    std::array<std::uint32_t, WorkZonePiles> work{};
    for (std::size_t pile = 0; pile < work.size(); ++pile) {
        const CompactState::WorkPile& w = state.work[pile];
        const int height = w.kept + w.run;
        if (rules.pilesByContent && w.kept == 0 && height > 0) {
            // A pile of moved cards alone is a run, and `first` is its bottom card's image.
            work[pile] = 1u << 31 | static_cast<std::uint32_t>(w.first) << 16 | static_cast<std::uint32_t>(height);
        } else if (rules.pilesByContent && height > 0 && position.isRun(static_cast<std::int32_t>(pile))) {
            work[pile] = 1u << 31 | static_cast<std::uint32_t>(imageIndex(position.bottomCard(static_cast<std::int32_t>(pile)))) << 16 |
                         static_cast<std::uint32_t>(height);
        } else {
            const std::uint32_t owner = w.kept > 0 ? static_cast<std::uint32_t>(pile) : 0xff;
            work[pile] = owner << 24 | static_cast<std::uint32_t>(w.kept) << 16 | static_cast<std::uint32_t>(w.first) << 8 | w.run;
        }
    }
    if (rules.workZoneAsMultiset)
        sortByNetwork<TwelveNetwork>(work);
    std::memcpy(&words[4], work.data(), sizeof(work));
    return words;
}

// Two words folded by one full product, with each word added back so that a
// word that cancels its key does not hide its partner.
std::uint64_t fold(std::uint64_t x, std::uint64_t y, std::uint64_t keyX, std::uint64_t keyY)
{
    const DoubleWord product = DoubleWord{x ^ keyX} * (y ^ keyY);
    return (static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64)) + (x ^ std::rotl(y, 32));
}

// One hash of the ten words: the five products are independent of each other,
// so they run side by side instead of one after another.
std::uint64_t hashWords(const CanonicalWords& words, const std::array<std::uint64_t, 11>& keys)
{
    std::uint64_t sum = keys[10];
    for (std::size_t i = 0; i < words.size(); i += 2)
        sum += std::rotl(fold(words[i], words[i + 1], keys[i], keys[i + 1]), static_cast<int>(i) * 6);
    return mix(sum);
}

// Drawn once from splitmix64 for each of the two hashes.
constexpr std::array<std::uint64_t, 11> LowKeys{
    0x2d358dccaa6c78a5ULL, 0x8bb84b93962eacc9ULL, 0x4b33a62ed433d4a3ULL, 0x4d5a2da51de1aa47ULL,
    0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL, 0x8ebc6af09c88c6e3ULL, 0x589965cc75374cc3ULL,
    0x1d8e4e27c47d124fULL, 0xeb44accab455d165ULL, 0x9e3779b97f4a7c15ULL};
constexpr std::array<std::uint64_t, 11> HighKeys{
    0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL, 0xd6e8feb86659fd93ULL, 0xc2b2ae3d27d4eb4fULL,
    0x165667b19e3779f9ULL, 0x27d4eb2f165667c5ULL, 0xff51afd7ed558ccdULL, 0xc4ceb9fe1a85ec53ULL,
    0x9fb21c651e98df25ULL, 0xd1b54a32d192ed03ULL, 0x60bee2bee120fc15ULL};

} // namespace

Fingerprint fingerprintOf(const CompactPosition& position, KeyRules rules)
{
    const CanonicalWords words = canonicalWords(position, rules);
    return {hashWords(words, LowKeys), hashWords(words, HighKeys) & 0x0000ffffffffffffULL};
}

std::uint64_t seedOf(const CompactPosition& position, KeyRules rules)
{
    std::uint64_t seed = 0x9e3779b97f4a7c15ULL;
    for (const std::uint64_t word : canonicalWords(position, rules))
        seed = mix(seed ^ word);
    return seed;
}

} // namespace kestrune::solve
