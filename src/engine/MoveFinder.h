// SPDX-License-Identifier: MIT
#pragma once

#include "FixedText.h"

#include <cstdint>

namespace kestrune {

class Deck;
class Table;
class TableView;

using CardNameText = FixedText<32>;

// Looks for a possible move in a fixed order of typical moves, first match
// wins, and writes its hint to status panel 0 (and endless-exchange warnings
// to panel 1). Changes nothing on the table. False means the game is over.
bool findMove(const Table& table, const Deck& deck, TableView& view);

// "Дама  П": rank word, a blank, then the suit text with its own blank; codes
// outside the tables give empty parts.
CardNameText cardName(std::int32_t rank, std::int32_t suit);

} // namespace kestrune
