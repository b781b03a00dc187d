// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"

#include <array>
#include <cstdint>
#include <span>

namespace kestrune {

class Deck;
class TableView;

// The areas of the table and their piles.
enum Area : std::int32_t { AceRow = 0, WorkZone = 1, Store = 2 };

inline constexpr std::int32_t AceRowPiles = 8;
inline constexpr std::int32_t WorkZonePiles = 12;
inline constexpr std::int32_t StorePile = 0;

// Image index that topImageIndex gives for an empty pile: the empty aces-row place.
inline constexpr std::int32_t EmptyPileImage = 55;

// Every card that has left the deck. A pile fills its slots from slot 0
// without gaps; its top card is the one in the highest occupied slot.
//
// The grid is declared larger than the three areas in use, as the game has
// always had it; only areas 0 to 2 ever hold cards. Each pile's height is
// kept beside the grid, so finding a top is one look rather than a scan of
// 104 slots: the move finder asks for tops hundreds of times a search.
class Table {
public:
    static constexpr int Areas = 21;
    static constexpr int PilesPerArea = 13;
    static constexpr int Slots = 104;

    // Asked hundreds of times a search: defined here, so that every caller
    // reads the height in place rather than through a call.
    bool hasCards(std::int32_t area, std::int32_t pile) const { return height(area, pile) > 0; }
    int count(std::int32_t area, std::int32_t pile) const { return height(area, pile); }

    // On an empty pile both report the misuse through the view and return a
    // copy of the first slot of the grid, changing nothing.
    Card topCard(std::int32_t area, std::int32_t pile, TableView& view) const;
    Card takeTop(std::int32_t area, std::int32_t pile, TableView& view);

    // A full pile takes nothing; with 104 cards in play none can fill up.
    void pushCard(std::int32_t area, std::int32_t pile, Card card);
    // Does nothing when the deck is empty.
    void dealFromDeck(std::int32_t area, std::int32_t pile, Deck& deck, TableView& view);
    // Checks no rule: the callers judge the move.
    void moveTop(std::int32_t fromArea, std::int32_t fromPile, std::int32_t toArea, std::int32_t toPile,
                 TableView& view);
    // False, leaving `below` alone, when the pile holds fewer than two cards.
    bool cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const;
    // The face of the top card (0 to 51), or EmptyPileImage for an empty pile.
    // Read for every pile of every frame drawn: defined here like the height.
    std::int32_t topImageIndex(std::int32_t area, std::int32_t pile) const
    {
        const int top = height(area, pile) - 1;
        return top < 0 ? EmptyPileImage : imageIndex(cardsOf(area, pile)[static_cast<std::size_t>(top)]);
    }

    // Empties every pile; suit and rank stay as they were in the slots.
    void clear();

    const Card& slot(std::int32_t area, std::int32_t pile, int slot) const { return cardsOf(area, pile)[static_cast<std::size_t>(slot)]; }
    // The heights of one area's piles, by pile: for a reader of every pile.
    std::span<const int, PilesPerArea> heights(std::int32_t area) const { return heights_[static_cast<std::size_t>(area)]; }

private:
    using Pile = std::array<Card, Slots>;

    Pile& cardsOf(std::int32_t area, std::int32_t pile) { return grid_[static_cast<std::size_t>(area)][static_cast<std::size_t>(pile)]; }
    const Pile& cardsOf(std::int32_t area, std::int32_t pile) const { return grid_[static_cast<std::size_t>(area)][static_cast<std::size_t>(pile)]; }
    int& height(std::int32_t area, std::int32_t pile) { return heights_[static_cast<std::size_t>(area)][static_cast<std::size_t>(pile)]; }
    int height(std::int32_t area, std::int32_t pile) const { return heights_[static_cast<std::size_t>(area)][static_cast<std::size_t>(pile)]; }

    std::array<std::array<Pile, PilesPerArea>, Areas> grid_{};
    std::array<std::array<int, PilesPerArea>, Areas> heights_{};
};

} // namespace kestrune
