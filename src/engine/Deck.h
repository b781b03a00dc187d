// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"

#include <array>

namespace kestrune {

class Random;
class TableView;

// Two packs in a fixed array. The cards still to be dealt are the records
// with `present` set, dealt in index order; there is no count or cursor.
class Deck {
public:
    static constexpr int Size = 104;

    // Pack by pack, suit by suit, ace to king: record i is pack*52 + suit*13 + rank.
    void build();
    // Makes every card present again and permutes the records from their
    // current order: the previous deal's order carries into the next.
    void shuffle(Random& random);
    // Takes the first present card. On an empty deck reports the misuse and
    // returns record 0 unchanged.
    Card draw(TableView& view);
    bool hasCards() const;
    int count() const;

    const Card& operator[](int index) const { return cards_[static_cast<std::size_t>(index)]; }
    const std::array<Card, Size>& cards() const { return cards_; }

    // Marks every card as dealt; for building test positions.
    void clear();

private:
    std::array<Card, Size> cards_{};
};

} // namespace kestrune
