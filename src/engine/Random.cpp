// SPDX-License-Identifier: MIT
#include "Random.h"

namespace kestrune {

namespace {
constexpr std::uint32_t SeedMultiplier = 22695477u;
constexpr std::uint64_t Multiplier = 0x0000015A00004E35ull;
} // namespace

void Random::seedRandom(std::uint32_t seed)
{
    // The seed step runs in 32 bits: the high half of the state starts at zero.
    state_ = static_cast<std::uint32_t>(seed * SeedMultiplier + 1u);
}

std::int32_t Random::nextRandom()
{
    state_ = state_ * Multiplier + 1u;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFFu);
}

} // namespace kestrune
