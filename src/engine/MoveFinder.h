// SPDX-License-Identifier: MIT
#pragma once

#include "MoveSearch.h"

namespace kestrune {

class Deck;
class Table;
class TableView;

// Looks for a possible move in a fixed order of typical moves, first match
// wins, and writes its hint to status panel 0 (and endless-exchange warnings
// to panel 1). Changes nothing on the table. False means the game is over.
bool findMove(const Table& table, const Deck& deck, TableView& view);

} // namespace kestrune
