// SPDX-License-Identifier: MIT
#include "PositionChecks.h"

#include "TrackedPosition.h"
#include "Unchecked.h"

#include "engine/Game.h"
#include "engine/MoveFinder.h"
#include "engine/TableView.h"
#include "support/NullView.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kestrune::proof {

namespace {

// Checks that a game's cards are all there and in places they may be, giving the first fault as
// text. checkAt is the common path: the pile scans and the deck scan add to one tally of faces,
// the tally must then show two of each, and the held card is looked at last. A fault ends the run
// at once, so later steps can rely on what earlier ones proved. The off-table, move-search and
// fresh-deal checks are called on their own.
std::string where(std::int32_t area, std::int32_t pile) { return std::to_string(area) + '.' + std::to_string(pile); }

std::string cardText(const Card& card) { return std::to_string(card.suit) + '/' + std::to_string(card.rank); }

bool validCard(const Card& card)
{
    return card.suit >= 0 && card.suit < SuitCount && card.rank >= 0 && card.rank < RankCount;
}

// Tests no lower bound on the pile. The loops here count up from zero, and checkHeldCard rules out
// a negative pile before it asks. With 8 aces-row piles, pile 0.8 is already off the table.
bool onTable(std::int32_t area, std::int32_t pile)
{
    return (area == AceRow && pile < AceRowPiles) || (area == WorkZone && pile < WorkZonePiles) ||
           (area == Store && pile == StorePile);
}

// A pile's slots are one array; reading them through one pointer rather than
// a call a slot keeps the scans cheap.
const Card* slotsOf(const Table& table, PileRef ref) { return &table.slot(ref.area, ref.pile, 0); }

enum class Reach { CardsInPlay, WholePiles };

// Read for every slot off the table at each start and finish: 13 times the
// slots of the table's piles.
KESTRUNE_UNCHECKED bool anyPresent(const Card* cards, int count)
{
    bool present = false;
    for (int slot = 0; slot < count; ++slot)
        present |= cards[slot].present;
    return present;
}

// After every command that changed the position.
KESTRUNE_UNCHECKED bool allTwice(const int* counts, std::size_t faces)
{
    bool twice = true;
    for (std::size_t face = 0; face < faces; ++face)
        twice &= counts[face] == 2;
    return twice;
}

} // namespace

std::string scanPile(const Table& table, std::int32_t area, std::int32_t pile, FaceCounts& seen, bool wholePile)
{
    const Card* cards = slotsOf(table, {area, pile});
    const int height = table.count(area, pile);
    // Clamped at both ends so that a wrong height cannot lead the scan outside the array: a height
    // of 103 would give 105 and is cut to 104, and a height of -5 gives 0. With height 3 the scan
    // covers slots 0 to 4.
    const int end = wholePile ? Table::Slots : std::clamp(height + 2, 0, Table::Slots);
    int occupied = 0;
    while (occupied < end && cards[occupied].present)
        ++occupied;
    // Slot `occupied` is the first empty one, or the end of the scan, so a card above it proves a
    // gap.
    for (int slot = occupied + 1; slot < end; ++slot)
        if (cards[slot].present)
            return "pile " + where(area, pile) + " has a gap below slot " + std::to_string(slot);
    for (int slot = 0; slot < occupied; ++slot) {
        // Must come before the count below, since a suit or rank out of range could give an index
        // outside `seen`.
        if (!validCard(cards[slot]))
            return "pile " + where(area, pile) + " holds no card " + cardText(cards[slot]);
        ++seen[static_cast<std::size_t>(imageIndex(cards[slot]))];
    }
    // What the table says it holds must be what its slots hold.
    if (height != occupied || table.hasCards(area, pile) != (occupied > 0))
        return "pile " + where(area, pile) + " holds " + std::to_string(occupied) + " cards but counts " +
               std::to_string(height);
    return {};
}

namespace {

// Counts every card of the table's piles into `seen`; reports gaps and
// cards that are no card at all. With CardsInPlay it reads each pile up to
// two slots past its height, where a card pushed one or two slots too high
// would stand; WholePiles reads all 104 slots.
std::string scanPiles(const Table& table, FaceCounts& seen, Reach reach)
{
    for (const PileRef ref : tablePiles)
        if (std::string broken = scanPile(table, ref.area, ref.pile, seen, reach == Reach::WholePiles); !broken.empty())
            return broken;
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

} // namespace

std::string scanDeck(const Deck& deck, FaceCounts& seen)
{
    // Set at the first present record; an absent one after that breaks the suffix rule. With 91 of
    // 104 cards left, records 0 to 12 must be absent and 13 to 103 present.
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

std::string checkFaceCounts(const FaceCounts& seen)
{
    if (allTwice(seen.data(), seen.size()))
        return {};
    for (std::size_t face = 0; face < seen.size(); ++face) {
        if (seen[face] != 2) {
            Card card;
            // Turns the index back into a card, with faces numbered suit by suit: given 13 ranks,
            // index 15 is suit 1, rank 2.
            card.suit = static_cast<std::int32_t>(face) / RankCount;
            card.rank = static_cast<std::int32_t>(face) % RankCount;
            return "card " + cardText(card) + " is there " + std::to_string(seen[face]) + " times";
        }
    }
    return {};
}

std::string checkHeldCard(const Game& game)
{
    const Selection& held = game.selection();
    // Both at -1 means an empty hand. If just one is -1, validCard below turns it down and it is
    // reported.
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
    // An empty pile has to be caught here, as count - 1 below would ask for slot -1.
    if (count == 0)
        return "held card's pile " + where(held.area, held.pile) + " is empty";
    const Card& top = table.slot(held.area, held.pile, count - 1);
    if (!sameCard(top, card))
        return "held " + cardText(card) + " is not on top of pile " + where(held.area, held.pile) + ", " +
               cardText(top) + " is";
    return {};
}

namespace {

std::string checkAt(const Game& game, Reach reach)
{
    // One tally for table and deck together, because dealing moves a card from one to the other
    // and only the sum stays at two.
    FaceCounts seen{};
    if (std::string broken = scanPiles(game.table(), seen, reach); !broken.empty())
        return broken;
    if (std::string broken = scanDeck(game.deck(), seen); !broken.empty())
        return broken;
    if (std::string broken = checkFaceCounts(seen); !broken.empty())
        return broken;
    // A card moved off the table already shows as missing in the tally; this finds a pile there
    // that counts an extra card while the tally still adds up.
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
                // Slots and height are both read, so a card left in a slot of a pile that counts
                // none is found too.
                if (anyPresent(cards, Table::Slots) || game.table().count(area, pile) != 0)
                    return "pile " + where(area, pile) + ", which is not on the table, holds a card";
            }
    return {};
}

void runMoveSearch(Game& game)
{
    support::NullView view;
    findMove(game.table(), game.deck(), view);
}

std::string checkMoveSearchChangesNothing(Game& game, const TrackedPosition& before, void (*search)(Game&))
{
    search(game);

    // Asked before the piles, so a search that deals a card is reported as changing the deck,
    // though a pile changed as well.
    if (before.deckDiffers(game))
        return "the move search changed the deck";
    // The pile comes packed as area times 100 plus pile, so 107 is area 1, pile 7. Pile 0 of area
    // 0 packs to 0, which is why only a negative number means no change.
    if (const int pile = before.firstChangedPile(game); pile >= 0)
        return "the move search changed pile " + where(pile / 100, pile % 100);
    return {};
}

std::string checkFreshDeal(const Game& game)
{
    // Only heights are compared here; which cards lie there is left to checkPosition.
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
