// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kestrune {
class Game;
}

namespace kestrune::proof {

// What must hold after every event of a game, whatever was clicked. Each
// returns an empty text when all is well, or says what is broken.

// Each (suit, rank) twice among the deck's present records and the table's
// piles (a card gone astray off the table shows as missing); no gaps in a
// pile; the deck's present records a suffix of its array; no pile off the
// table counting a card; a held card on top of its source pile.
std::string checkPosition(const Game& game);

// checkPosition as cheap as the cards in play: each pile of the table read
// up to two slots past its top, and nothing off the table. For after every
// command; checkPosition wherever a deal starts afresh and at the end.
std::string checkCardsInPlay(const Game& game);

// Only the 21 piles of the table hold cards; the rest of the grid stays
// empty, slot by slot. Kept apart from checkPosition because it reads the
// whole grid, 13 times the slots of the table's piles.
std::string checkOffTable(const Game& game);

// The search for a move must leave the table and the deck as they were:
// the deck, each pile's height and its slots up to two past its top.
std::string checkMoveSearchChangesNothing(Game& game);

// A deal just made: one card on each work-zone pile and on the store, the
// aces row empty, 91 cards to deal, nothing held.
std::string checkFreshDeal(const Game& game);

} // namespace kestrune::proof
