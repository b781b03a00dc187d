// SPDX-License-Identifier: MIT
#pragma once

#include "Deck.h"
#include "Random.h"
#include "Table.h"

#include <cstdint>
#include <memory>

namespace kestrune {

class Clock;
class TableView;

enum class MouseButton { Left, Right, Middle };

// The card in hand: picked up from the top of its source pile and left there
// until a move takes it. Nothing is held when suit and rank are -1; the
// source keeps its last values.
struct Selection {
    std::int32_t suit = -1;
    std::int32_t rank = -1;
    std::int32_t area = -1;
    std::int32_t pile = -1;

    bool held() const { return suit != -1 || rank != -1; }
    void drop() { suit = rank = -1; }
};

// The pile a release landed on, and its top card when a card is held.
struct ClickTarget {
    std::int32_t suit = -1;
    std::int32_t rank = -1;
    std::int32_t area = -1;
    std::int32_t pile = -1;
};

// The whole game state and the player's play on it. It shows everything
// through the view and reads the time only through the clock, so a game
// runs the same headless as in the window.
class Game {
public:
    // Builds the deck and seeds the generator; the first deal is the caller's
    // newDeal, once the view can show it.
    Game(TableView& view, const Clock& clock);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reseeds from the clock, shuffles, clears the table and deals one card
    // to each work-zone pile and one to the store.
    void newDeal();
    // One release of a mouse button at a point of the table.
    void handleClick(MouseButton button, std::int32_t x, std::int32_t y);

    const Table& table() const { return *table_; }
    const Deck& deck() const { return deck_; }
    const Selection& selection() const { return selection_; }
    // For tests and tools that set up a position pile by pile.
    Table& table() { return *table_; }
    Deck& deck() { return deck_; }

private:
    void endCheck();
    void endGame();
    void finish();
    void moveHeldCard();
    bool handleDeckRelease();
    void handleStoreRelease();
    void handlePileRelease(std::int32_t x, std::int32_t y);

    TableView& view_;
    const Clock& clock_;
    Random random_;
    Deck deck_;
    // The table's grid is 340 kB, most of it areas that never hold a card. It
    // lives in memory that comes zero-filled from the system, so a new game
    // starts with every slot clear without a store to each of its pages, and
    // the pages off the table are never touched at all: about 80 page faults
    // fewer before the first frame.
    struct FreeTable {
        void operator()(Table* table) const noexcept;
    };
    std::unique_ptr<Table, FreeTable> table_;
    Selection selection_;
    ClickTarget target_;
};

} // namespace kestrune
