// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Game.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::proof {

// One line of a replay script, as kestrune-replay reads it.
struct Command {
    enum class Kind { Clock, Start, Click, New, Dump };

    Kind kind = Kind::Dump;
    std::uint32_t seconds = 0;          // Clock
    MouseButton button = MouseButton::Left; // Click
    std::int32_t x = 0;                 // Click
    std::int32_t y = 0;                 // Click
};

using Script = std::vector<Command>;

// The commands of a script, or nothing when kestrune-replay would stop on one
// of its lines (an unknown command, a bad number, a missing or second start).
std::optional<Script> parseScript(std::string_view text);

// One command a line, in the form parseScript and kestrune-replay read.
std::string formatCommand(const Command& command);
std::string formatScript(const Script& script);

} // namespace kestrune::proof
