// SPDX-License-Identifier: MIT
#pragma once

#include "Search.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::solve {

struct Options {
    enum class Mode { Script, Clock, Batch, Help };

    Mode mode = Mode::Script;
    std::uint32_t clock = 0;
    std::uint32_t from = 0;
    std::uint32_t count = 0;
    unsigned jobs = 0; // 0: one a core
    std::string resume;
    std::uint64_t nodes = 0;
    std::uint64_t memoryMegabytes = 0;
    std::uint64_t seconds = 0;
    bool rulesOnly = false;
};

// Defaults a player's laptop bears: a gigabyte at most, half a minute a deal.
inline constexpr std::uint64_t DefaultNodes = 1'000'000;
inline constexpr std::uint64_t DefaultMemoryMegabytes = 1024;
inline constexpr std::uint64_t DefaultSeconds = 30;

struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line is good
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

extern const char* const helpText;

} // namespace kestrune::solve
