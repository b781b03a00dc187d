// SPDX-License-Identifier: MIT
#include "Clock.h"

#include <ctime>

namespace kestrune {

std::uint32_t SystemClock::now() const
{
    // Taken modulo 2^32, as the deal's seed is 32 bits wide.
    return static_cast<std::uint32_t>(std::time(nullptr));
}

} // namespace kestrune
