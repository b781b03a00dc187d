// SPDX-License-Identifier: MIT
#pragma once

#include "CheckedSession.h"

#include <cstdint>
#include <span>
#include <string>

namespace kestrune::proof {

// Turns arbitrary bytes into play: a clock and a start, then releases of
// any button anywhere, mostly on or around the places of the table, deals,
// legal moves picked from the position at hand, menu new games and clock
// changes. Every command goes through the session, which keeps them as a
// replay script; the same bytes always give the same script.
//
// Plays until the bytes run out or something breaks; returns what broke.
std::string playBytes(std::span<const std::uint8_t> bytes, CheckedSession& session);

} // namespace kestrune::proof
