// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Game.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::replay {

// One line of a replay script.
struct Command {
    enum class Kind { Clock, Start, Click, New, Dump };

    Kind kind = Kind::Dump;
    std::uint32_t seconds = 0;              // Clock
    MouseButton button = MouseButton::Left; // Click
    std::int32_t x = 0;                     // Click
    std::int32_t y = 0;                     // Click
};

struct ParsedLine {
    enum class Status { Command, Nothing, Bad };

    Status status = Status::Nothing;
    Command command;
    // Why a bad line is bad.
    std::string_view reason;
};

// Reads one line (without its line feed): a command, nothing (blank or a
// comment), or a bad line. Whether the command comes in its turn is the
// caller's business.
ParsedLine parseLine(std::string_view line);

// The line that parseLine reads back as the same command.
std::string formatCommand(const Command& command);

} // namespace kestrune::replay
