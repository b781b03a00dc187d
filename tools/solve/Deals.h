// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "ReplayCommand.h"
#include "Search.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::solve {

// A position to decide: the commands that reach it and the position itself.
struct Problem {
    std::vector<replay::Command> commands;
    DealCards deal;
    CompactState start;
};

// The first deal of a run started at this clock.
Problem dealOfClock(std::uint32_t seconds);

// The position a replay script leaves, or the one-line reason it cannot be
// decided (a bad line, no game started, a card still held).
struct ScriptProblem {
    Problem problem;
    std::string error;
};
ScriptProblem problemOfScript(std::istream& in);

// The commands that play the winning line from the problem's start: its own
// commands, then the releases of each move.
std::vector<replay::Command> winningScript(const Problem& problem, const std::vector<Move>& line);

// Plays the commands through the game; true when the last of them brought up
// the win message.
bool playsToWin(const std::vector<replay::Command>& commands);

} // namespace kestrune::solve
