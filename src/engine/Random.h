// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kestrune {

// The deal's generator: a 64-bit linear congruential generator. Deals must
// come out the same from the same seeds on every platform, so it is ours and
// not the standard library's.
class Random {
public:
    void seedRandom(std::uint32_t seed);
    // Returns bits 32 to 62 of the new state: 0 to 2147483647.
    std::int32_t nextRandom();

    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

} // namespace kestrune
