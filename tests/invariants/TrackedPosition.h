// SPDX-License-Identifier: MIT
#pragma once

#include "PileAddresses.h"
#include "PositionChecks.h"

#include "engine/Card.h"
#include "engine/Deck.h"
#include "engine/Game.h"
#include "engine/Table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrune::proof {

// The position as last checked, kept pile by pile: each table pile's height
// and its slots up to two past its top (all that checkCardsInPlay and the
// move search read of it), the deck's records, the card in hand, and how
// often each card is there. The checks are functions of these alone, so a
// pile equal to its copy gives the verdict and the count it gave before:
// a command is checked at the cost of the piles it changed, where the
// whole of checkCardsInPlay reads all of them.
class TrackedPosition {
public:
    // What differed from the copy: the piles or the deck, and the card in
    // hand. Everything, when there was no copy.
    struct Changes {
        bool table = false;
        bool held = false;
        bool any() const { return table || held; }
    };

    // checkCardsInPlay on `game`, reading only what differs from the copy
    // (everything when there is none), and takes `game` as the new copy.
    // After a fault the copy is dropped: the next check reads everything
    // again.
    std::string check(const Game& game, Changes& changes);

    // No copy: the next check reads everything.
    void forget() { counted_ = false; }

    // The first table pile (as area * 100 + pile) whose height or slots in
    // `game` differ from the copy, or -1.
    int firstChangedPile(const Game& game) const;
    bool deckDiffers(const Game& game) const;

private:
    static constexpr std::size_t TablePiles = tablePiles.size();

    // One bit a table pile (by its index in tablePiles) whose height or
    // slots differ from the copy.
    std::uint32_t changedPiles(const Table& table) const;
    std::string checkAll(const Game& game);
    std::string checkChanges(const Game& game, Changes& changes);
    void copyPile(std::size_t index, const Table& table);

    // Of the table last read: dear to ask for twice a command under the
    // sanitizers.
    mutable PileAddresses piles_;
    // Slots past a pile's window are never read: written only as far as it.
    std::array<std::array<Card, Table::Slots>, TablePiles> slots_;
    std::array<int, TablePiles> heights_{};
    std::array<Card, Deck::Size> deck_{};
    Selection held_;
    // The faces of the copy; its cards all passed the checks.
    FaceCounts seen_{};
    bool counted_ = false;
};

} // namespace kestrune::proof
