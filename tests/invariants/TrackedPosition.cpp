// SPDX-License-Identifier: MIT
#include "TrackedPosition.h"

#include "Unchecked.h"

#include <bit>
#include <cstdint>

namespace kestrune::proof {

namespace {

// Card is trivially copyable: the copies are taken and compared as bytes,
// padding included, unchecked (Unchecked.h), in blocks of eight cards, a
// fixed run of words.
constexpr int Block = 8;
static_assert(Table::Slots % Block == 0 && Deck::Size % Block == 0);
static_assert(Block * sizeof(Card) % sizeof(std::uint64_t) == 0);

// The slots of a pile that the copy holds: its cards and the two past its
// top, all that the checks read, rounded up to whole blocks. A change in
// the slots above the two only has the pile read again, finding what it
// found before.
KESTRUNE_UNCHECKED inline int copiedSlots(int height)
{
    return (heightWithinSlots(height + 2) + Block - 1) / Block * Block;
}

KESTRUNE_UNCHECKED inline bool blocksDiffer(const Card* a, const Card* b, int cards)
{
    constexpr std::size_t Words = Block * sizeof(Card) / sizeof(std::uint64_t);
    const auto* left = reinterpret_cast<const unsigned char*>(a);
    const auto* right = reinterpret_cast<const unsigned char*>(b);
    std::uint64_t differ = 0;
    for (int block = 0; block < cards / Block; ++block) {
        for (std::size_t word = 0; word < Words; ++word) {
            std::uint64_t x;
            std::uint64_t y;
            __builtin_memcpy(&x, left + word * sizeof x, sizeof x);
            __builtin_memcpy(&y, right + word * sizeof y, sizeof y);
            differ |= x ^ y;
        }
        left += Words * sizeof(std::uint64_t);
        right += Words * sizeof(std::uint64_t);
    }
    return differ != 0;
}

// A block at a time: a copy of fixed size is moves, not a call to memcpy,
// which the sanitizer intercepts.
KESTRUNE_UNCHECKED inline void copyCards(Card* to, const Card* from, int cards)
{
    auto* target = reinterpret_cast<unsigned char*>(to);
    const auto* source = reinterpret_cast<const unsigned char*>(from);
    for (int block = 0; block < cards / Block; ++block)
        __builtin_memcpy(target + block * Block * sizeof(Card), source + block * Block * sizeof(Card), Block * sizeof(Card));
}

KESTRUNE_UNCHECKED std::uint32_t differingPiles(const int* const* nowHeights, const Card* const* nowSlots,
                                                const int* copyHeights, const Card* copySlots)
{
    std::uint32_t changed = 0;
    for (std::size_t index = 0; index < tablePiles.size(); ++index) {
        const int height = copyHeights[index];
        if (*nowHeights[index] != height ||
            blocksDiffer(copySlots + index * Table::Slots, nowSlots[index], copiedSlots(height)))
            changed |= std::uint32_t{1} << index;
    }
    return changed;
}

bool sameSelection(const Selection& a, const Selection& b)
{
    return a.suit == b.suit && a.rank == b.rank && a.area == b.area && a.pile == b.pile;
}

void uncount(const Card* cards, int count, FaceCounts& seen)
{
    for (int slot = 0; slot < count; ++slot)
        --seen[static_cast<std::size_t>(imageIndex(cards[slot]))];
}

} // namespace

std::uint32_t TrackedPosition::changedPiles(const Table& table) const
{
    static_assert(TablePiles <= 32);
    piles_.of(table);
    return differingPiles(piles_.heights(), piles_.slots(), heights_.data(), slots_.data()->data());
}

void TrackedPosition::copyPile(std::size_t index, const Table& table)
{
    const PileRef ref = tablePiles[index];
    heights_[index] = table.count(ref.area, ref.pile);
    copyCards(slots_[index].data(), piles_.slots()[index], copiedSlots(heights_[index]));
}

int TrackedPosition::firstChangedPile(const Game& game) const
{
    const std::uint32_t changed = changedPiles(game.table());
    if (changed == 0)
        return -1;
    const PileRef first = tablePiles[static_cast<std::size_t>(std::countr_zero(changed))];
    return first.area * 100 + first.pile;
}

bool TrackedPosition::deckDiffers(const Game& game) const
{
    return blocksDiffer(deck_.data(), game.deck().cards().data(), Deck::Size);
}

std::string TrackedPosition::check(const Game& game, Changes& changes)
{
    piles_.of(game.table());
    std::string fault;
    if (counted_) {
        fault = checkChanges(game, changes);
    } else {
        changes = {true, true};
        fault = checkAll(game);
    }
    counted_ = fault.empty();
    return fault;
}

std::string TrackedPosition::checkAll(const Game& game)
{
    const Table& table = game.table();
    seen_ = {};
    for (std::size_t index = 0; index < TablePiles; ++index) {
        if (std::string fault = scanPile(table, tablePiles[index].area, tablePiles[index].pile, seen_, false);
            !fault.empty())
            return fault;
        copyPile(index, table);
    }
    if (std::string fault = scanDeck(game.deck(), seen_); !fault.empty())
        return fault;
    copyCards(deck_.data(), game.deck().cards().data(), Deck::Size);
    held_ = game.selection();
    if (std::string fault = checkFaceCounts(seen_); !fault.empty())
        return fault;
    return checkHeldCard(game);
}

std::string TrackedPosition::checkChanges(const Game& game, Changes& changes)
{
    const Table& table = game.table();
    changes = {};
    const std::uint32_t changed = changedPiles(table);
    for (std::size_t index = 0; index < TablePiles; ++index) {
        if ((changed & (std::uint32_t{1} << index)) == 0)
            continue;
        changes.table = true;
        // The copy's cards passed the checks: the first `height` slots are
        // all cards, and exactly they were counted.
        uncount(slots_[index].data(), heights_[index], seen_);
        if (std::string fault = scanPile(table, tablePiles[index].area, tablePiles[index].pile, seen_, false);
            !fault.empty())
            return fault;
        copyPile(index, table);
    }
    if (deckDiffers(game)) {
        changes.table = true;
        for (const Card& card : deck_)
            if (card.present)
                --seen_[static_cast<std::size_t>(imageIndex(card))];
        if (std::string fault = scanDeck(game.deck(), seen_); !fault.empty())
            return fault;
        copyCards(deck_.data(), game.deck().cards().data(), Deck::Size);
    }
    if (!sameSelection(held_, game.selection())) {
        changes.held = true;
        held_ = game.selection();
    }
    if (!changes.any())
        return {};
    if (std::string fault = checkFaceCounts(seen_); !fault.empty())
        return fault;
    return checkHeldCard(game);
}

} // namespace kestrune::proof
