// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Card.h"
#include "engine/Deck.h"
#include "engine/Game.h"

#include <array>
#include <cstddef>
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
// up to two slots past its top, and nothing off the table. For after every
// command; checkPosition wherever a deal starts afresh and at the end.
std::string checkCardsInPlay(const Game& game);

// Only the 21 piles of the table hold cards; the rest of the grid stays
// empty, slot by slot. Kept apart from checkPosition because it reads the
// whole grid, 13 times the slots of the table's piles.
std::string checkOffTable(const Game& game);

// All that checkCardsInPlay and the move search read of a game: each table
// pile's height and its slots up to two past its top, the deck's records and
// the card in hand, as bytes. The checks are functions of these alone, so a
// position equal to one already checked needs no checking again.
class PlayedPosition {
public:
    explicit PlayedPosition(const Game& game);

    // More than 104 cards and two slots a pile on the table: a fault that
    // checkCardsInPlay names; such a position is never equal to another.
    bool overflows() const { return overflows_; }
    // Whether `game` still stands as taken here. Compared in place, so that
    // an unchanged position costs no copy.
    bool matches(const Game& game) const;
    // The first table pile (as area * 100 + pile) whose height or slots in
    // `game` differ from the ones taken here, or -1.
    int firstChangedPile(const Game& game) const;
    bool deckDiffers(const Game& game) const;

private:
    static constexpr std::size_t TablePiles = 21;
    static constexpr std::size_t Capacity = Deck::Size + 2 * TablePiles;

    // Written up to `used_` bytes before anything reads them.
    alignas(Card) std::array<std::byte, sizeof(Card) * Capacity> slots_;
    alignas(Card) std::array<std::byte, sizeof(Card) * Deck::Size> deck_;
    std::array<int, TablePiles> heights_{};
    std::size_t used_ = 0;
    Selection held_;
    bool overflows_ = false;
};

// The search for a move must leave the table and the deck as they were:
// the deck, each pile's height and its slots up to two past its top.
std::string checkMoveSearchChangesNothing(Game& game);
// The same from a position taken of `game` as it stands.
std::string checkMoveSearchChangesNothing(Game& game, const PlayedPosition& before);

// A deal just made: one card on each work-zone pile and on the store, the
// aces row empty, 91 cards to deal, nothing held.
std::string checkFreshDeal(const Game& game);

} // namespace kestrune::proof
