// SPDX-License-Identifier: MIT
#include "PositionChecks.h"

#include "engine/Game.h"
#include "engine/MoveFinder.h"
#include "engine/TableView.h"
#include "support/NullView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace kestrune::proof {

namespace {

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

struct PileRef {
    std::int32_t area;
    std::int32_t pile;
};

// The 21 piles of the table, in grid order.
constexpr std::array<PileRef, AceRowPiles + WorkZonePiles + 1> tablePiles = [] {
    std::array<PileRef, AceRowPiles + WorkZonePiles + 1> piles{};
    std::size_t index = 0;
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        piles[index++] = {AceRow, pile};
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        piles[index++] = {WorkZone, pile};
    piles[index] = {Store, StorePile};
    return piles;
}();

// A pile's slots are one array; reading them through one pointer rather than
// a call a slot keeps the scans cheap.
const Card* slotsOf(const Table& table, PileRef ref) { return &table.slot(ref.area, ref.pile, 0); }

enum class Reach { CardsInPlay, WholePiles };

// Counts every card of the table's piles into `seen`; reports gaps and
// cards that are no card at all. With CardsInPlay it reads each pile up to
// two slots past its height, where a card pushed one or two slots too high
// would stand; WholePiles reads all 104 slots.
std::string scanPiles(const Table& table, std::array<int, SuitCount * RankCount>& seen, Reach reach)
{
    for (const PileRef ref : tablePiles) {
        const Card* cards = slotsOf(table, ref);
        const int height = table.count(ref.area, ref.pile);
        const int end = reach == Reach::WholePiles ? Table::Slots : std::clamp(height + 2, 0, Table::Slots);
        int occupied = 0;
        while (occupied < end && cards[occupied].present)
            ++occupied;
        for (int slot = occupied + 1; slot < end; ++slot)
            if (cards[slot].present)
                return "pile " + where(ref.area, ref.pile) + " has a gap below slot " + std::to_string(slot);
        for (int slot = 0; slot < occupied; ++slot) {
            if (!validCard(cards[slot]))
                return "pile " + where(ref.area, ref.pile) + " holds no card " + cardText(cards[slot]);
            ++seen[static_cast<std::size_t>(imageIndex(cards[slot]))];
        }
        // What the table says it holds must be what its slots hold.
        if (height != occupied || table.hasCards(ref.area, ref.pile) != (occupied > 0))
            return "pile " + where(ref.area, ref.pile) + " holds " + std::to_string(occupied) + " cards but counts " +
                   std::to_string(height);
    }
    return {};
}

// Every card put off the table goes through a pile's height; the slots
// themselves are checkOffTable's.
std::string scanOffTableHeights(const Table& table)
{
    for (std::int32_t area = 0; area < Table::Areas; ++area)
        for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile)
            if (!onTable(area, pile) && table.count(area, pile) != 0)
                return "pile " + where(area, pile) + ", which is not on the table, holds a card";
    return {};
}

std::string scanDeck(const Deck& deck, std::array<int, SuitCount * RankCount>& seen)
{
    bool reached = false;
    int present = 0;
    const Card* cards = deck.cards().data();
    for (int index = 0; index < Deck::Size; ++index) {
        const Card& card = cards[index];
        if (!card.present) {
            if (reached)
                return "deck record " + std::to_string(index) + " is dealt after a record still to deal";
            continue;
        }
        reached = true;
        ++present;
        if (!validCard(card))
            return "deck record " + std::to_string(index) + " holds no card " + cardText(card);
        ++seen[static_cast<std::size_t>(imageIndex(card))];
    }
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

std::string checkAt(const Game& game, Reach reach)
{
    std::array<int, SuitCount * RankCount> seen{};
    if (std::string broken = scanPiles(game.table(), seen, reach); !broken.empty())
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
    if (reach == Reach::WholePiles)
        if (std::string broken = scanOffTableHeights(game.table()); !broken.empty())
            return broken;
    return checkHeldCard(game);
}

} // namespace

std::string checkPosition(const Game& game) { return checkAt(game, Reach::WholePiles); }

std::string checkCardsInPlay(const Game& game) { return checkAt(game, Reach::CardsInPlay); }

std::string checkOffTable(const Game& game)
{
    for (std::int32_t area = 0; area < Table::Areas; ++area)
        for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile)
            if (!onTable(area, pile)) {
                const Card* cards = slotsOf(game.table(), {area, pile});
                const bool holds = std::any_of(cards, cards + Table::Slots, [](const Card& card) { return card.present; });
                if (holds || game.table().count(area, pile) != 0)
                    return "pile " + where(area, pile) + ", which is not on the table, holds a card";
            }
    return {};
}

PlayedPosition::PlayedPosition(const Game& game) : held_(game.selection())
{
    static_assert(TablePiles == tablePiles.size());
    const Table& table = game.table();
    for (std::size_t index = 0; index < tablePiles.size(); ++index) {
        heights_[index] = table.count(tablePiles[index].area, tablePiles[index].pile);
        const std::size_t bytes = sizeof(Card) * static_cast<std::size_t>(std::clamp(heights_[index] + 2, 0, Table::Slots));
        if (used_ + bytes > slots_.size()) {
            overflows_ = true;
            return;
        }
        // Card is trivially copyable: its slots copy and compare as bytes.
        std::memcpy(slots_.data() + used_, slotsOf(table, tablePiles[index]), bytes);
        used_ += bytes;
    }
    std::memcpy(deck_.data(), game.deck().cards().data(), deck_.size());
}

int PlayedPosition::firstChangedPile(const Game& game) const
{
    const Table& table = game.table();
    std::size_t at = 0;
    for (std::size_t index = 0; index < tablePiles.size(); ++index) {
        const PileRef ref = tablePiles[index];
        const std::size_t bytes = sizeof(Card) * static_cast<std::size_t>(std::clamp(heights_[index] + 2, 0, Table::Slots));
        if (heights_[index] != table.count(ref.area, ref.pile) ||
            std::memcmp(slots_.data() + at, slotsOf(table, ref), bytes) != 0)
            return ref.area * 100 + ref.pile;
        at += bytes;
    }
    return -1;
}

bool PlayedPosition::deckDiffers(const Game& game) const
{
    return std::memcmp(deck_.data(), game.deck().cards().data(), deck_.size()) != 0;
}

bool PlayedPosition::matches(const Game& game) const
{
    const Selection& held = game.selection();
    // Cheapest first: most commands that change anything change a pile.
    return !overflows_ && held.suit == held_.suit && held.rank == held_.rank && held.area == held_.area &&
           held.pile == held_.pile && firstChangedPile(game) < 0 && !deckDiffers(game);
}

std::string checkMoveSearchChangesNothing(Game& game) { return checkMoveSearchChangesNothing(game, PlayedPosition(game)); }

std::string checkMoveSearchChangesNothing(Game& game, const PlayedPosition& before)
{
    // Each pile of the table up to two slots past its top, as checkCardsInPlay
    // reads it, and its height; the whole piles are checkPosition's at every
    // deal.
    if (before.overflows())
        return "the table holds more cards than the two packs";

    support::NullView view;
    findMove(game.table(), game.deck(), view);

    if (before.deckDiffers(game))
        return "the move search changed the deck";
    if (const int pile = before.firstChangedPile(game); pile >= 0)
        return "the move search changed pile " + where(pile / 100, pile % 100);
    return {};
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
