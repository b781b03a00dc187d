// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

namespace kestrune {

class Game;

// The 23 lines of a position: the deck in dealing order, A0-A7, W0-W11 and S
// bottom to top, then the held card and its source pile.
void dumpPosition(const Game& game, std::ostream& out);

} // namespace kestrune
