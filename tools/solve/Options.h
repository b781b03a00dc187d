// SPDX-License-Identifier: MIT
#pragma once

#include "Search.h"

#include <cstddef>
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
    std::uint64_t proofSeconds = 0;
    bool rulesOnly = false;
    // No class search where the search for wins leaves a deal open.
    bool noClasses = false;
    // The plain search alone: every legal move, no pruning, no classes; the
    // second opinion on a loss the class search proved.
    bool plain = false;
    // The class search leaves the states whose store cannot be emptied.
    bool storeCheck = false;
    // Write the formula of the store alone instead of deciding.
    bool storeFormula = false;
    // With it, the card that leaves lies on top of a pile (StoreFormulaRules).
    bool onTop = false;
    // Left open, print the end of play the class search met.
    bool endOfPlay = false;
};

// Defaults a player's laptop bears: a gigabyte at most, half a minute a deal,
// and the attempts the schedule plans for them.
inline constexpr std::uint64_t DefaultNodes = DefaultAttempts * AttemptNodes;
inline constexpr std::uint64_t DefaultMemoryMegabytes = 1024;
inline constexpr std::uint64_t DefaultSeconds = 30;

// What of the memory budget the searches may take: the rest is the
// program's own (its code, the games that check lines, the output), so that
// the whole run stays within the budget.
constexpr std::size_t searchBytes(const Options& options)
{
    constexpr std::size_t programBytes = std::size_t{6} << 20;
    const std::size_t budget = static_cast<std::size_t>(options.memoryMegabytes << 20);
    return budget > 2 * programBytes ? budget - programBytes : budget / 2;
}

// The class search's share of the memory of each search, and its budget:
// the search for wins keeps the rest, which holds its budget with room to spare.
constexpr std::size_t proofBytes(std::size_t searchShare) { return searchShare / 2; }
inline constexpr std::uint64_t ProofNodes = 100'000'000;
// Two seconds a deal: a census of 10,000 deals leaves some forty open, and
// those must fit in the minute or two it has to spare on two cores.
inline constexpr std::uint64_t DefaultProofSeconds = 2;

struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line is good
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);

extern const char* const helpText;

} // namespace kestrune::solve
