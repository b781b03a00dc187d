// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>

namespace kestrune {

// Plays a script of commands (clock N, start, click BUTTON X Y, new, dump)
// and writes every event the game shows, one line each. Returns the exit
// status: 0, or 2 after the first bad line, which is reported on `err`.
int runReplay(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace kestrune
