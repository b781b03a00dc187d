// SPDX-License-Identifier: MIT
#include "Table.h"

#include "Deck.h"
#include "GameTexts.h"
#include "TableView.h"

#include <algorithm>

namespace kestrune {

int Table::topSlot(std::int32_t area, std::int32_t pile) const
{
    const Pile& cards = pile_(area, pile);
    for (int slot = Slots - 1; slot >= 0; --slot)
        if (cards[static_cast<std::size_t>(slot)].present)
            return slot;
    return -1;
}

int Table::freeSlot(std::int32_t area, std::int32_t pile) const
{
    const Pile& cards = pile_(area, pile);
    for (int slot = 0; slot < Slots; ++slot)
        if (!cards[static_cast<std::size_t>(slot)].present)
            return slot;
    return -1;
}

bool Table::hasCards(std::int32_t area, std::int32_t pile) const
{
    const Pile& cards = pile_(area, pile);
    return std::any_of(cards.begin(), cards.end(), [](const Card& c) { return c.present; });
}

int Table::count(std::int32_t area, std::int32_t pile) const
{
    return topSlot(area, pile) + 1;
}

Card Table::topCard(std::int32_t area, std::int32_t pile, TableView& view) const
{
    const int top = topSlot(area, pile);
    if (top < 0) {
        view.showMessage(texts::badTakeText);
        return grid_[0][0][0];
    }
    return pile_(area, pile)[static_cast<std::size_t>(top)];
}

Card Table::takeTop(std::int32_t area, std::int32_t pile, TableView& view)
{
    const int top = topSlot(area, pile);
    if (top < 0) {
        view.showMessage(texts::badTakeText);
        return grid_[0][0][0];
    }
    Card& card = pile_(area, pile)[static_cast<std::size_t>(top)];
    card.present = false;
    return card;
}

void Table::pushCard(std::int32_t area, std::int32_t pile, Card card)
{
    const int free = freeSlot(area, pile);
    if (free < 0)
        return;
    card.present = true;
    pile_(area, pile)[static_cast<std::size_t>(free)] = card;
}

void Table::dealFromDeck(std::int32_t area, std::int32_t pile, Deck& deck, TableView& view)
{
    if (!deck.hasCards())
        return;
    const int free = freeSlot(area, pile);
    if (free < 0)
        return;
    Card card = deck.draw(view);
    card.present = true;
    pile_(area, pile)[static_cast<std::size_t>(free)] = card;
}

void Table::moveTop(std::int32_t fromArea, std::int32_t fromPile, std::int32_t toArea, std::int32_t toPile,
                    TableView& view)
{
    if (!hasCards(fromArea, fromPile)) {
        view.showMessage(texts::badTakeText);
        return;
    }
    pushCard(toArea, toPile, takeTop(fromArea, fromPile, view));
}

bool Table::cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const
{
    const int top = topSlot(area, pile);
    if (top < 1)
        return false;
    below = pile_(area, pile)[static_cast<std::size_t>(top - 1)];
    return true;
}

std::int32_t Table::topImageIndex(std::int32_t area, std::int32_t pile) const
{
    const int top = topSlot(area, pile);
    return top < 0 ? EmptyPileImage : imageIndex(pile_(area, pile)[static_cast<std::size_t>(top)]);
}

void Table::clear()
{
    for (auto& area : grid_)
        for (Pile& cards : area)
            for (Card& card : cards)
                card.present = false;
}

} // namespace kestrune
