// SPDX-License-Identifier: MIT
#pragma once

#include "ReplayCommand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::proof {

using Command = replay::Command;
using Script = std::vector<Command>;

// The commands of a script, or nothing when kestrune-replay would stop on one
// of its lines (an unknown command, a bad number, a missing or second start).
std::optional<Script> parseScript(std::string_view text);

// One command a line, in the form parseScript and kestrune-replay read.
using replay::formatCommand;
std::string formatScript(const Script& script);

} // namespace kestrune::proof
