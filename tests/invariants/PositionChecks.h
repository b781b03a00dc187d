// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Card.h"
#include "engine/Deck.h"
#include "engine/Game.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrune::proof {

// What must hold after every event of a game, whatever was clicked. Each
// returns an empty text when all is well, or says what is broken.

// Each (suit, rank) twice among the deck's present records and the table's
// piles (a card gone astray off the table shows as missing); no gaps in a
// pile; the deck's present records a suffix of its array; no pile off the
// table counting a card; a held card on top of its source pile.
std::string checkPosition(const Game& game);

// checkPosition as cheap as the cards in play: each pile of the table read
// up to two slots past its top, and nothing off the table. After every
// command, read where the position changed (TrackedPosition.h);
// checkPosition wherever a deal starts afresh and at the end.
std::string checkCardsInPlay(const Game& game);

struct PileRef {
    std::int32_t area;
    std::int32_t pile;
};

// The 21 piles of the table, in grid order.
inline constexpr std::array<PileRef, AceRowPiles + WorkZonePiles + 1> tablePiles = [] {
    std::array<PileRef, AceRowPiles + WorkZonePiles + 1> piles{};
    std::size_t index = 0;
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        piles[index++] = {AceRow, pile};
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        piles[index++] = {WorkZone, pile};
    piles[index] = {Store, StorePile};
    return piles;
}();

// The parts the checks above are made of, for a check that reads only what
// changed (TrackedPosition.h). How often each face is there, by imageIndex.
using FaceCounts = std::array<int, SuitCount * RankCount>;
// One pile of the table: counts its cards into `seen`; reports a gap, a slot
// that holds no card, a height that is not what the slots hold. Reads the
// whole pile, or up to two slots past its top.
std::string scanPile(const Table& table, std::int32_t area, std::int32_t pile, FaceCounts& seen, bool wholePile);
// The deck: counts its present records into `seen`; they must be a suffix
// of its array, of valid cards, as many as it counts.
std::string scanDeck(const Deck& deck, FaceCounts& seen);
// Each face twice.
std::string checkFaceCounts(const FaceCounts& seen);
// A card in hand is on top of the pile it names.
std::string checkHeldCard(const Game& game);

// Only the 21 piles of the table hold cards; the rest of the grid stays
// empty, slot by slot. Kept apart from checkPosition because it reads the
// whole grid, 13 times the slots of the table's piles.
std::string checkOffTable(const Game& game);

class TrackedPosition;

// The game's own move search on `game`, its hints shown nowhere.
void runMoveSearch(Game& game);

// The search for a move must leave the table and the deck as they were:
// the deck, each pile's height and its slots up to two past its top, as
// `before` holds them of `game` as it stands. `search` is the game's own; a
// test hands it a broken one.
std::string checkMoveSearchChangesNothing(Game& game, const TrackedPosition& before,
                                          void (*search)(Game&) = runMoveSearch);

// A deal just made: one card on each work-zone pile and on the store, the
// aces row empty, 91 cards to deal, nothing held.
std::string checkFreshDeal(const Game& game);

} // namespace kestrune::proof
