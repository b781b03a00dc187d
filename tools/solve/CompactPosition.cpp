// SPDX-License-Identifier: MIT
#include "CompactPosition.h"

#include "engine/Game.h"

#include <bit>

namespace kestrune::solve {

using compact::AceHeightBits;

// Splits a game into what stays fixed, the starting piles and the order of the feed, and the small
// state that moves change. Gives nothing on success and a message otherwise; after a message, deal
// and state may be half filled and are not to be used.
std::optional<std::string> CompactPosition::capture(const Game& game, DealCards& deal, CompactState& state)
{
    const Table& table = game.table();
    deal = DealCards{};
    state = CompactState{};
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
        const int count = table.count(AceRow, pile);
        for (int slot = 0; slot < count; ++slot) {
            const Card& card = table.slot(AceRow, pile, slot);
            // An aces-row pile is kept as suit and height alone, so its cards must be the ones
            // those two imply: rank 0 at slot 0, rank 1 at slot 1 and so on.
            if (card.rank != slot || card.suit != table.slot(AceRow, pile, 0).suit)
                return "aces-row pile " + std::to_string(pile) + " is not a run of one suit from the ace";
        }
        if (count > 0)
            state.ace[static_cast<std::size_t>(pile)] =
                static_cast<std::uint8_t>(table.slot(AceRow, pile, 0).suit << AceHeightBits | count);
    }
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        const int count = table.count(WorkZone, pile);
        // The sizes are held in eight bits.
        if (count > 255)
            return "a work-zone pile holds too many cards";
        for (int slot = 0; slot < count; ++slot)
            deal.workStart[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)] = table.slot(WorkZone, pile, slot);
        deal.workStartSize[static_cast<std::size_t>(pile)] = static_cast<std::uint8_t>(count);
        state.work[static_cast<std::size_t>(pile)].kept = static_cast<std::uint8_t>(count);
    }
    const int storeCount = table.count(Store, StorePile);
    // Tested before the feed is filled, so that feedSize cannot run past its end.
    if (storeCount + game.deck().count() > DealCards::MaxFeed)
        return "more cards on the store and in the deck than two packs hold";
    // The cards on the store take the first slots of the feed, as if just dealt. Three of them set
    // bits 0 to 2 and fed to 3, and the next deal takes slot 3.
    for (int slot = 0; slot < storeCount; ++slot) {
        deal.feed[static_cast<std::size_t>(deal.feedSize++)] = table.slot(Store, StorePile, slot);
        state.store[static_cast<std::size_t>(slot / 64)] |= std::uint64_t{1} << (slot % 64);
    }
    state.fed = static_cast<std::uint8_t>(storeCount);
    for (const Card& card : game.deck().cards())
        if (card.present)
            deal.feed[static_cast<std::size_t>(deal.feedSize++)] = card;
    return std::nullopt;
}

bool CompactPosition::cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const
{
    const int count = height(area, pile);
    if (count < 2)
        return false;
    if (area == AceRow) {
        const std::uint8_t ace = state_.ace[static_cast<std::size_t>(pile)];
        // Ranks count from 0, so a pile of height 5 has rank 4 on top and rank 3 below it.
        below = compact::makeCard(ace >> AceHeightBits, count - 2);
    } else if (area == WorkZone) {
        below = workCard(pile, count - 2);
    } else {
        // The top is cleared in a copy, and the highest bit left is the card below. At least one
        // is left, as the count is 2 or more.
        std::array<std::uint64_t, 2> rest = state_.store;
        const int top = storeTop();
        rest[static_cast<std::size_t>(top / 64)] &= ~(std::uint64_t{1} << (top % 64));
        const int next = rest[1] != 0 ? 64 + 63 - std::countl_zero(rest[1]) : 63 - std::countl_zero(rest[0]);
        below = deal_->feed[static_cast<std::size_t>(next)];
    }
    return true;
}

void CompactPosition::take(Place place)
{
    const std::int32_t pile = pileOf(place);
    switch (areaOf(place)) {
    case AceRow: {
        std::uint8_t& ace = state_.ace[static_cast<std::size_t>(pile)];
        // The height lies in the low bits, so the suit above it is untouched as long as the pile
        // is not empty.
        --ace;
        // An empty pile has no suit: every empty pile reads the same.
        if ((ace & compact::AceHeightMask) == 0)
            ace = 0;
        return;
    }
    case WorkZone: {
        CompactState::WorkPile& work = state_.work[static_cast<std::size_t>(pile)];
        // The cards of the run lie on the kept ones, so they leave first. Once both are gone
        // `first` is cleared, and all empty piles read alike.
        if (work.run > 0) {
            if (--work.run == 0 && work.kept == 0)
                work.first = 0;
        } else {
            --work.kept;
        }
        return;
    }
    default: {
        const int top = storeTop();
        state_.store[static_cast<std::size_t>(top / 64)] &= ~(std::uint64_t{1} << (top % 64));
        return;
    }
    }
}

void CompactPosition::put(Place place, Card card)
{
    const std::int32_t pile = pileOf(place);
    if (areaOf(place) == AceRow) {
        std::uint8_t& ace = state_.ace[static_cast<std::size_t>(pile)];
        // The first card brings the suit, and later ones just raise the height. Whether the card
        // fits is not tested here; the move has to be legal.
        ace = ace == 0 ? static_cast<std::uint8_t>(card.suit << AceHeightBits | 1) : static_cast<std::uint8_t>(ace + 1);
        return;
    }
    CompactState::WorkPile& work = state_.work[static_cast<std::size_t>(pile)];
    // A pile that is again what it was at the start is held as its starting
    // cards, so that it reads as the same position however it got there.
    const auto& start = deal_->workStart[static_cast<std::size_t>(pile)];
    // For example, five starting cards with two taken off leave kept at 3. If the card put back
    // equals start[3], kept becomes 4 and run stays 0.
    if (work.run == 0 && work.kept < deal_->workStartSize[static_cast<std::size_t>(pile)] &&
        sameCard(card, start[work.kept])) {
        ++work.kept;
        return;
    }
    // Only a run with no starting card under it needs its bottom card named. The cards above are
    // merely counted, so they have to follow in order.
    if (work.kept == 0 && work.run == 0)
        work.first = static_cast<std::uint8_t>(imageIndex(card));
    ++work.run;
}

void CompactPosition::play(Move move)
{
    if (move.isDeal()) {
        state_.store[static_cast<std::size_t>(state_.fed / 64)] |= std::uint64_t{1} << (state_.fed % 64);
        ++state_.fed;
        return;
    }
    // Read before the card is taken, as the state holds no cards that could be asked for it
    // afterwards.
    const Card card = topCard(areaOf(move.from), pileOf(move.from));
    take(move.from);
    put(move.to, card);
}

// Moves are to be undone in the reverse of the order played. `storeSlot` is read only for a move
// that came from the store: the card alone does not tell which slot it had.
void CompactPosition::undo(Move move, int storeSlot)
{
    if (move.isDeal()) {
        // The count goes down first, so that it names the slot dealt last: from 8 it becomes 7,
        // and bit 7 is cleared.
        --state_.fed;
        state_.store[static_cast<std::size_t>(state_.fed / 64)] &= ~(std::uint64_t{1} << (state_.fed % 64));
        return;
    }
    const Card card = topCard(areaOf(move.to), pileOf(move.to));
    take(move.to);
    if (areaOf(move.from) == Store)
        state_.store[static_cast<std::size_t>(storeSlot / 64)] |= std::uint64_t{1} << (storeSlot % 64);
    else
        put(move.from, card);
}

void CompactPosition::carry(std::int32_t from, std::int32_t to, int cards)
{
    // A run down in suit holds each card of its suit at most twice.
    std::array<Card, 2 * RankCount> run;
    // The height is fixed before any card is taken. For 3 cards of a pile of 7, slots 4, 5 and 6
    // are read, the lowest first, and laid down in that order, so the run arrives the same way up.
    const int height = this->height(WorkZone, from);
    for (int i = 0; i < cards; ++i)
        run[static_cast<std::size_t>(i)] = workCard(from, height - cards + i);
    for (int i = 0; i < cards; ++i)
        take(workZonePlace(from));
    for (int i = 0; i < cards; ++i)
        put(workZonePlace(to), run[static_cast<std::size_t>(i)]);
}

bool CompactPosition::allHome() const
{
    // Heights alone are compared, since the state encodes each aces-row pile as a run from its
    // ace.
    for (const std::uint8_t ace : state_.ace)
        if ((ace & compact::AceHeightMask) != RankCount)
            return false;
    // Eight full aces-row piles hold both packs; what else a position laid
    // out by hand holds must be gone too.
    if (deckHasCards() || hasCards(Store, StorePile))
        return false;
    for (const CompactState::WorkPile& work : state_.work)
        if (work.kept + work.run > 0)
            return false;
    return true;
}

} // namespace kestrune::solve
