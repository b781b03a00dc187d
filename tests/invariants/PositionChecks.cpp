// SPDX-License-Identifier: MIT
#include "PositionChecks.h"

#include "engine/Game.h"
#include "engine/MoveFinder.h"
#include "engine/TableView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace kestrune::proof {

namespace {

class SilentView final : public TableView {
public:
    void setStatusText(int, std::string_view) override {}
    void showMessage(std::string_view) override {}
    void redrawTable() override {}
};

std::string where(std::int32_t area, std::int32_t pile) { return std::to_string(area) + '.' + std::to_string(pile); }

std::string cardText(const Card& card) { return std::to_string(card.suit) + '/' + std::to_string(card.rank); }

bool validCard(const Card& card)
{
    return card.suit >= 0 && card.suit < SuitCount && card.rank >= 0 && card.rank < RankCount;
}

bool onTable(std::int32_t area, std::int32_t pile)
{
    return (area == AceRow && pile < AceRowPiles) || (area == WorkZone && pile < WorkZonePiles) ||
           (area == Store && pile == StorePile);
}

// Counts every card of the table's piles into `seen`; reports gaps and
// cards that are no card at all.
std::string scanPiles(const Table& table, std::array<int, SuitCount * RankCount>& seen)
{
    for (std::int32_t area = AceRow; area <= Store; ++area) {
        for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile) {
            if (!onTable(area, pile))
                continue;
            bool ended = false;
            for (int slot = 0; slot < Table::Slots; ++slot) {
                const Card& card = table.slot(area, pile, slot);
                if (!card.present) {
                    ended = true;
                    continue;
                }
                if (ended)
                    return "pile " + where(area, pile) + " has a gap below slot " + std::to_string(slot);
                if (!validCard(card))
                    return "pile " + where(area, pile) + " holds no card " + cardText(card);
                ++seen[static_cast<std::size_t>(imageIndex(card))];
            }
            // What the table says it holds must be what its slots hold.
            int occupied = 0;
            while (occupied < Table::Slots && table.slot(area, pile, occupied).present)
                ++occupied;
            if (table.count(area, pile) != occupied || table.hasCards(area, pile) != (occupied > 0))
                return "pile " + where(area, pile) + " holds " + std::to_string(occupied) + " cards but counts " +
                       std::to_string(table.count(area, pile));
        }
    }
    return {};
}

std::string scanDeck(const Deck& deck, std::array<int, SuitCount * RankCount>& seen)
{
    bool reached = false;
    for (int index = 0; index < Deck::Size; ++index) {
        const Card& card = deck[index];
        if (!card.present) {
            if (reached)
                return "deck record " + std::to_string(index) + " is dealt after a record still to deal";
            continue;
        }
        reached = true;
        if (!validCard(card))
            return "deck record " + std::to_string(index) + " holds no card " + cardText(card);
        ++seen[static_cast<std::size_t>(imageIndex(card))];
    }
    const int present = static_cast<int>(std::count_if(deck.cards().begin(), deck.cards().end(), [](const Card& c) { return c.present; }));
    if (deck.count() != present || deck.hasCards() != (present > 0))
        return "the deck holds " + std::to_string(present) + " cards but counts " + std::to_string(deck.count());
    return {};
}

std::string checkHeldCard(const Game& game)
{
    const Selection& held = game.selection();
    if (held.suit == -1 && held.rank == -1)
        return {};
    Card card;
    card.suit = held.suit;
    card.rank = held.rank;
    if (!validCard(card))
        return "held " + cardText(card) + " is no card";
    if (held.pile < 0 || !onTable(held.area, held.pile))
        return "held card names pile " + where(held.area, held.pile);
    const Table& table = game.table();
    const int count = table.count(held.area, held.pile);
    if (count == 0)
        return "held card's pile " + where(held.area, held.pile) + " is empty";
    const Card& top = table.slot(held.area, held.pile, count - 1);
    if (!sameCard(top, card))
        return "held " + cardText(card) + " is not on top of pile " + where(held.area, held.pile) + ", " +
               cardText(top) + " is";
    return {};
}

} // namespace

std::string checkPosition(const Game& game)
{
    std::array<int, SuitCount * RankCount> seen{};
    if (std::string broken = scanPiles(game.table(), seen); !broken.empty())
        return broken;
    if (std::string broken = scanDeck(game.deck(), seen); !broken.empty())
        return broken;
    for (std::size_t face = 0; face < seen.size(); ++face) {
        if (seen[face] != 2) {
            Card card;
            card.suit = static_cast<std::int32_t>(face) / RankCount;
            card.rank = static_cast<std::int32_t>(face) % RankCount;
            return "card " + cardText(card) + " is there " + std::to_string(seen[face]) + " times";
        }
    }
    return checkHeldCard(game);
}

std::string checkOffTable(const Game& game)
{
    for (std::int32_t area = 0; area < Table::Areas; ++area)
        for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile)
            if (!onTable(area, pile))
                for (int slot = 0; slot < Table::Slots; ++slot)
                    if (game.table().slot(area, pile, slot).present || game.table().count(area, pile) != 0)
                        return "pile " + where(area, pile) + ", which is not on the table, holds a card";
    return {};
}

std::string checkMoveSearchChangesNothing(Game& game)
{
    // The 21 piles of the table, copied whole; the rest of the grid is
    // checkOffTable's. Card is trivially copyable, so a pile copies as bytes.
    constexpr std::size_t PileBytes = sizeof(Card) * Table::Slots;
    std::array<std::array<std::byte, PileBytes>, AceRowPiles + WorkZonePiles + 1> before;
    const auto forEachPile = [&game](auto visit) {
        std::size_t index = 0;
        for (std::int32_t area = AceRow; area <= Store; ++area)
            for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile)
                if (onTable(area, pile))
                    visit(index++, area, pile, &game.table().slot(area, pile, 0));
    };
    forEachPile([&before](std::size_t index, std::int32_t, std::int32_t, const Card* cards) {
        std::memcpy(before[index].data(), cards, PileBytes);
    });
    const Deck deckBefore = game.deck();

    SilentView view;
    findMove(game.table(), game.deck(), view);

    if (deckBefore.cards() != game.deck().cards())
        return "the move search changed the deck";
    std::string changed;
    forEachPile([&](std::size_t index, std::int32_t area, std::int32_t pile, const Card* cards) {
        if (changed.empty() && std::memcmp(before[index].data(), cards, PileBytes) != 0)
            changed = "the move search changed pile " + where(area, pile);
    });
    return changed;
}

std::string checkFreshDeal(const Game& game)
{
    const Table& table = game.table();
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        if (table.count(AceRow, pile) != 0)
            return "a new deal left cards on aces-row pile " + std::to_string(pile);
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        if (table.count(WorkZone, pile) != 1)
            return "a new deal put " + std::to_string(table.count(WorkZone, pile)) + " cards on work-zone pile " +
                   std::to_string(pile);
    if (table.count(Store, StorePile) != 1)
        return "a new deal put " + std::to_string(table.count(Store, StorePile)) + " cards on the store";
    if (game.deck().count() != Deck::Size - WorkZonePiles - 1)
        return "a new deal left " + std::to_string(game.deck().count()) + " cards in the deck";
    if (game.selection().held())
        return "a card is held across a new deal";
    return {};
}

} // namespace kestrune::proof
