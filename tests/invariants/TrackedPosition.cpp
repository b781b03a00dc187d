// SPDX-License-Identifier: MIT
#include "TrackedPosition.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kestrune::proof {

namespace {

std::size_t window(int height) { return static_cast<std::size_t>(std::clamp(height + 2, 0, Table::Slots)); }

const Card* slotsOf(const Table& table, PileRef ref) { return &table.slot(ref.area, ref.pile, 0); }

// Whether two runs of cards differ, byte by byte (Card is trivially
// copyable, and the copies are taken with memcpy, padding included). Both
// runs lie inside their arrays by construction (a window is clamped to a
// pile's slots, the deck is compared with its own copy), and the loop is
// the checks' innermost: through memcmp the address sanitizer checked both
// ranges of every call, and with its checks in place the comparison of the
// deck alone cost a fifth of the fuzzer's time, twice a command. So the
// sanitizers leave this one loop alone.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize("address"), no_sanitize("undefined")))
#endif
bool cardsDiffer(const Card* a, const Card* b, std::size_t count)
{
    const auto* left = reinterpret_cast<const unsigned char*>(a);
    const auto* right = reinterpret_cast<const unsigned char*>(b);
    const std::size_t bytes = sizeof(Card) * count;
    const std::size_t words = bytes / sizeof(std::uint64_t);
    std::uint64_t differ = 0;
    for (std::size_t word = 0; word < words; ++word) {
        std::uint64_t x;
        std::uint64_t y;
        __builtin_memcpy(&x, left + word * sizeof x, sizeof x);
        __builtin_memcpy(&y, right + word * sizeof y, sizeof y);
        differ |= x ^ y;
    }
    for (std::size_t at = words * sizeof(std::uint64_t); at < bytes; ++at)
        differ |= static_cast<std::uint64_t>(left[at] ^ right[at]);
    return differ != 0;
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

bool TrackedPosition::pileDiffers(std::size_t index, const Table& table) const
{
    const PileRef ref = tablePiles[index];
    // Card is trivially copyable: its slots copy and compare as bytes.
    return heights_[index] != table.count(ref.area, ref.pile) ||
           cardsDiffer(slots_[index].data(), slotsOf(table, ref), window(heights_[index]));
}

void TrackedPosition::copyPile(std::size_t index, const Table& table)
{
    const PileRef ref = tablePiles[index];
    heights_[index] = table.count(ref.area, ref.pile);
    std::memcpy(slots_[index].data(), slotsOf(table, ref), sizeof(Card) * window(heights_[index]));
}

int TrackedPosition::firstChangedPile(const Game& game) const
{
    for (std::size_t index = 0; index < TablePiles; ++index)
        if (pileDiffers(index, game.table()))
            return tablePiles[index].area * 100 + tablePiles[index].pile;
    return -1;
}

bool TrackedPosition::deckDiffers(const Game& game) const
{
    return cardsDiffer(deck_.data(), game.deck().cards().data(), deck_.size());
}

std::string TrackedPosition::check(const Game& game, Changes& changes)
{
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
    deck_ = game.deck().cards();
    held_ = game.selection();
    if (std::string fault = checkFaceCounts(seen_); !fault.empty())
        return fault;
    return checkHeldCard(game);
}

std::string TrackedPosition::checkChanges(const Game& game, Changes& changes)
{
    const Table& table = game.table();
    changes = {};
    for (std::size_t index = 0; index < TablePiles; ++index) {
        if (!pileDiffers(index, table))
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
        deck_ = game.deck().cards();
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
