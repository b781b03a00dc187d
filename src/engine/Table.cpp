// SPDX-License-Identifier: MIT
#include "Table.h"

#include "Deck.h"
#include "GameTexts.h"
#include "TableView.h"


namespace kestrune {

// Keeps each pile as a stack: its height counts the filled slots from slot 0, so a pile of height
// 3 has its top in slot 2. Pushing and taking change the height and the slot's present flag
// together, and dealing and moving go through those two steps.
Card Table::topCard(std::int32_t area, std::int32_t pile, TableView& view) const
{
    const int top = height(area, pile) - 1;
    if (top < 0) {
        view.showMessage(texts::badTakeText);
        return grid_[0][0][0];
    }
    return cardsOf(area, pile)[static_cast<std::size_t>(top)];
}

Card Table::takeTop(std::int32_t area, std::int32_t pile, TableView& view)
{
    int& cards = height(area, pile);
    if (cards == 0) {
        view.showMessage(texts::badTakeText);
        return grid_[0][0][0];
    }
    // The height drops first: from 3 it becomes 2, and slot 2 is cleared. Suit and rank stay in
    // the slot, and the returned copy has present false until pushCard sets it again.
    Card& card = cardsOf(area, pile)[static_cast<std::size_t>(--cards)];
    card.present = false;
    return card;
}

void Table::pushCard(std::int32_t area, std::int32_t pile, Card card)
{
    int& cards = height(area, pile);
    if (cards == Slots)
        return;
    card.present = true;
    cardsOf(area, pile)[static_cast<std::size_t>(cards++)] = card;
}

void Table::dealFromDeck(std::int32_t area, std::int32_t pile, Deck& deck, TableView& view)
{
    // A full pile could not take the card, which would then be lost.
    if (!deck.hasCards() || height(area, pile) == Slots)
        return;
    pushCard(area, pile, deck.draw(view));
}

void Table::moveTop(std::int32_t fromArea, std::int32_t fromPile, std::int32_t toArea, std::int32_t toPile,
                    TableView& view)
{
    // Checked here because takeTop returns a card even for an empty pile, and pushCard would add
    // it to the target as an extra one.
    if (!hasCards(fromArea, fromPile)) {
        view.showMessage(texts::badTakeText);
        return;
    }
    pushCard(toArea, toPile, takeTop(fromArea, fromPile, view));
}

bool Table::cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const
{
    const int top = height(area, pile) - 1;
    // Height 1 gives top 0, with nothing beneath it; height 5 gives top 4 and reads slot 3.
    if (top < 1)
        return false;
    below = cardsOf(area, pile)[static_cast<std::size_t>(top - 1)];
    return true;
}

void Table::clear()
{
    // Above its height no slot of a pile is occupied, so emptying the
    // occupied ones empties the grid.
    for (std::size_t area = 0; area < grid_.size(); ++area) {
        for (std::size_t pile = 0; pile < grid_[area].size(); ++pile) {
            for (int slot = 0; slot < heights_[area][pile]; ++slot)
                grid_[area][pile][static_cast<std::size_t>(slot)].present = false;
            heights_[area][pile] = 0;
        }
    }
}

} // namespace kestrune
