// SPDX-License-Identifier: MIT
#pragma once

#include "Progress.h"

#include <array>
#include <cstdint>

namespace kestrune::solve {

// How a search spends its node budget, as data: attempts of at most
// `AttemptNodes` positions each, every attempt depth-first rounds first,
// then three beam searches over what the rounds leave. The measurements
// behind each figure are in docs/solver-measurements.md.

// One attempt's budget: a budget beyond it goes to further attempts, which
// meet other positions, rather than to wider beams that meet the same.
inline constexpr std::uint64_t AttemptNodes = 1'000'000;
// The attempts of the default budget: the most that keep 10 000 deals within
// 10 minutes on two cores. Past them the beams weigh empty places otherwise.
inline constexpr std::uint64_t DefaultAttempts = 10;
// The rounds' share of an attempt; at 10 % to 50 % the verdicts do not change beyond the run-to-run spread.
inline constexpr std::uint64_t DepthFirstPercent = 34;
// The first round's budget and how each later one grows: many short rounds win more than a few long ones.
inline constexpr std::uint64_t FirstRoundNodes = 500;
inline constexpr std::uint64_t RoundGrowthPercent = 105;

// The three beam searches of an attempt, in the order they run, each with
// an equal share of what is left.
using BeamSet = std::array<BeamShape, 3>;

// One attempt: how it tells positions apart (both ways keep every verdict),
// where its orders of equal moves come from, and how its beams are shaped.
struct AttemptPlan {
    // Work-zone runs told apart by their cards, else by the places they lie on.
    bool pilesByContent = true;
    // The aces row as a multiset, else in order.
    bool aceRowAsMultiset = true;
    // Orders of equal moves drawn from the attempt's own salt, for its beams
    // as well, rather than from the deal alone.
    bool ownOrders = false;
    BeamSet beams{};
};

// The plan of attempt `number` (from 0): a row of the table; past its end
// the table goes round again from the first row with orders of its own.
// Past the default budget its beams weigh empty places otherwise.
AttemptPlan attemptPlan(std::uint64_t number);

} // namespace kestrune::solve
