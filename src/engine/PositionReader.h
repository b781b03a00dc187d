// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"
#include "Deck.h"
#include "Table.h"

#include <concepts>
#include <cstdint>

namespace kestrune {

class TableView;

// All that the move finder and the move generator read of a position. The
// game's own Table answers through TableReader; a solver may answer from a
// compact copy of its own, and both then get the same moves and the same end.
template <typename Position>
concept PositionReader = requires(const Position& position, std::int32_t area, std::int32_t pile, Card& below) {
    { position.deckHasCards() } -> std::same_as<bool>;
    { position.hasCards(area, pile) } -> std::same_as<bool>;
    // Asked only after hasCards said yes.
    { position.topCard(area, pile) } -> std::same_as<Card>;
    // False, leaving `below` alone, when the pile holds fewer than two cards.
    { position.cardBelowTop(area, pile, below) } -> std::same_as<bool>;
};

// The game's table and deck seen through PositionReader. A misread top (on an
// empty pile) is reported through the view, as the table always does.
class TableReader {
public:
    TableReader(const Table& table, const Deck& deck, TableView& view) : table_(table), deck_(deck), view_(view) {}

    bool deckHasCards() const { return deck_.hasCards(); }
    bool hasCards(std::int32_t area, std::int32_t pile) const { return table_.hasCards(area, pile); }
    Card topCard(std::int32_t area, std::int32_t pile) const { return table_.topCard(area, pile, view_); }
    bool cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const { return table_.cardBelowTop(area, pile, below); }

private:
    const Table& table_;
    const Deck& deck_;
    TableView& view_;
};

static_assert(PositionReader<TableReader>);

} // namespace kestrune
