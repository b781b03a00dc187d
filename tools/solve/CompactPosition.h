// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Card.h"
#include "engine/MoveGenerator.h"
#include "engine/Rules.h"
#include "engine/Table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace kestrune {
class Game;
}

namespace kestrune::solve {

namespace compact {

inline constexpr int AceHeightBits = 4;
inline constexpr std::uint8_t AceHeightMask = (1 << AceHeightBits) - 1;

constexpr Card makeCard(std::int32_t suit, std::int32_t rank)
{
    Card card;
    initCard(card, suit, rank);
    return card;
}

// The work zone's stacking rule as the compact form reads it: the card that
// moves may lay on `card`, `steps` places up, down in suit and round from the
// ace to the king; a negative `steps` goes the other way, to the card that
// `card` may lie on.
constexpr Card runCard(const Card& card, int steps)
{
    return makeCard(card.suit, ((card.rank - steps) % RankCount + RankCount) % RankCount);
}

// How many places up a run of the suit of `below` lies `above`, 0 to 12:
// the other way round runCard.
constexpr int runSteps(const Card& below, const Card& above)
{
    return ((below.rank - above.rank) % RankCount + RankCount) % RankCount;
}

// The aces row's rule as the compact form reads it: a pile of `suit` that
// holds `height` cards (a run from the ace) takes this card next.
constexpr Card nextHome(std::int32_t suit, int height) { return makeCard(suit, height); }

// Both are the game's own rule, moveAllowed, for every pair of cards: the
// compact form lays and sends home cards by them without asking it.
constexpr bool sameRulesAsTheGame()
{
    for (std::int32_t held = 0; held < SuitCount * RankCount; ++held) {
        const Card card = makeCard(held / RankCount, held % RankCount);
        if (moveAllowed(card, AceRow, std::nullopt) != sameCard(card, nextHome(card.suit, 0)))
            return false;
        for (std::int32_t onto = 0; onto < SuitCount * RankCount; ++onto) {
            const Card top = makeCard(onto / RankCount, onto % RankCount);
            if (moveAllowed(card, WorkZone, top) != sameCard(card, runCard(top, 1)) ||
                sameCard(runCard(card, -1), top) != sameCard(card, runCard(top, 1)))
                return false;
            if (card.suit == top.suit && !sameCard(runCard(top, runSteps(top, card)), card))
                return false;
            if (top.rank < RankCount - 1 &&
                moveAllowed(card, AceRow, top) != sameCard(card, nextHome(top.suit, top.rank + 1)))
                return false;
        }
    }
    return true;
}
static_assert(sameRulesAsTheGame());

} // namespace compact

// What stays fixed while one position is searched: the cards that can still
// reach the store, in the order they get there (first those on it, bottom to
// top, then the deck in dealing order), and each work-zone pile as it lay at
// the start.
struct DealCards {
    static constexpr int MaxFeed = 128;

    std::array<Card, MaxFeed> feed{};
    int feedSize = 0;
    std::array<std::array<Card, Table::Slots>, WorkZonePiles> workStart{};
    std::array<std::uint8_t, WorkZonePiles> workStartSize{};
};

// One position in 64 bytes. The aces row holds runs from the ace, so a pile
// is its suit and height. A work-zone pile is what is left of its starting
// cards plus a run laid on them by moves, and every card a move lays on a
// work-zone pile is fixed by the card under it (one rank lower in suit, or a
// king on an ace), so the run is its first card and its length. The store is
// the set of fed cards still on it: cards reach it in feed order and leave
// from the top, so its top is the highest one present.
struct CompactState {
    struct WorkPile {
        std::uint8_t kept = 0;  // starting cards still there, from the bottom
        std::uint8_t first = 0; // the run's first card (suit * 13 + rank) when kept is 0
        std::uint8_t run = 0;   // cards laid on by moves
    };

    std::array<std::uint64_t, 2> store{};
    std::uint8_t fed = 0; // feed cards that have reached the store
    std::array<std::uint8_t, AceRowPiles> ace{}; // suit * 16 + height; 0 for empty
    std::array<WorkPile, WorkZonePiles> work{};

    // Whether the feed card at `slot` has yet to leave the store: it lies
    // on it, or is still in the deck.
    bool stillToLeave(int slot) const
    {
        const auto s = static_cast<std::size_t>(slot);
        return slot >= fed || (store[s / 64] >> (s % 64) & 1) != 0;
    }
};
static_assert(sizeof(CompactState) <= 64);

// A CompactState with the deal it belongs to: what the move finder and the
// move generator read, and the moves themselves.
class CompactPosition {
public:
    CompactPosition(const DealCards& deal, const CompactState& state) : deal_(&deal), state_(state) {}

    // The position a game stands at, or why it cannot be held compactly (an
    // aces-row pile that is not a run from the ace, too many cards).
    static std::optional<std::string> capture(const Game& game, DealCards& deal, CompactState& state);

    bool deckHasCards() const { return state_.fed < deal_->feedSize; }
    bool hasCards(std::int32_t area, std::int32_t pile) const;
    Card topCard(std::int32_t area, std::int32_t pile) const;
    bool cardBelowTop(std::int32_t area, std::int32_t pile, Card& below) const;
    int height(std::int32_t area, std::int32_t pile) const;
    // A work-zone pile's lowest card, and whether the pile is a run down in
    // one suit from it (every pile a game builds is; a laid-out start may not be).
    Card bottomCard(std::int32_t pile) const { return workCard(pile, 0); }
    bool isRun(std::int32_t pile) const;
    // A work-zone pile's card `index` places up from its lowest.
    Card workCardAt(std::int32_t pile, int index) const { return workCard(pile, index); }
    // How many cards from a work-zone pile's top form a run down in suit.
    int runLength(std::int32_t pile) const;

    // Makes a move that forEachMove listed; nothing is judged here.
    void play(Move move);
    // Takes back a move just played; `storeSlot` is what storeSlot() gave
    // before it.
    void undo(Move move, int storeSlot);
    // Carries the top `cards` of one work-zone pile onto another at once,
    // as the moves of a carry leave them; nothing is judged here.
    void carry(std::int32_t from, std::int32_t to, int cards);
    // Where the store's top card stands in the feed; -1 for an empty store.
    int storeSlot() const { return storeTop(); }

    // Every card on the aces row: the game is won.
    bool allHome() const;
    // The cards on the aces row.
    int homeCount() const;
    // The empty work-zone places, one bit a pile.
    std::uint32_t emptyPlaces() const;

    const CompactState& state() const { return state_; }

private:
    int storeTop() const;
    Card workCard(std::int32_t pile, int index) const;
    void take(Place place);
    void put(Place place, Card card);

    const DealCards* deal_;
    CompactState state_;
};

// The accessors every move of a search asks many times over.

inline int CompactPosition::storeTop() const
{
    if (state_.store[1] != 0)
        return 64 + 63 - std::countl_zero(state_.store[1]);
    if (state_.store[0] != 0)
        return 63 - std::countl_zero(state_.store[0]);
    return -1;
}

inline int CompactPosition::height(std::int32_t area, std::int32_t pile) const
{
    if (area == AceRow)
        return state_.ace[static_cast<std::size_t>(pile)] & compact::AceHeightMask;
    if (area == WorkZone) {
        const CompactState::WorkPile& work = state_.work[static_cast<std::size_t>(pile)];
        return work.kept + work.run;
    }
    return std::popcount(state_.store[0]) + std::popcount(state_.store[1]);
}

inline bool CompactPosition::hasCards(std::int32_t area, std::int32_t pile) const
{
    if (area == Store)
        return (state_.store[0] | state_.store[1]) != 0;
    return height(area, pile) > 0;
}

inline Card CompactPosition::workCard(std::int32_t pile, int index) const
{
    const CompactState::WorkPile& work = state_.work[static_cast<std::size_t>(pile)];
    const auto& start = deal_->workStart[static_cast<std::size_t>(pile)];
    if (index < work.kept)
        return start[static_cast<std::size_t>(index)];
    const int steps = index - work.kept;
    if (work.kept == 0)
        return compact::runCard(compact::makeCard(work.first / RankCount, work.first % RankCount), steps);
    return compact::runCard(start[static_cast<std::size_t>(work.kept - 1)], steps + 1);
}

inline bool CompactPosition::isRun(std::int32_t pile) const
{
    return runLength(pile) == height(WorkZone, pile);
}

inline int CompactPosition::runLength(std::int32_t pile) const
{
    const CompactState::WorkPile& work = state_.work[static_cast<std::size_t>(pile)];
    if (work.kept == 0)
        return work.run;
    // Cards laid by moves run down from the top starting card; starting
    // cards below it belong to the run only where they run down too.
    int length = work.run + 1;
    const auto& start = deal_->workStart[static_cast<std::size_t>(pile)];
    for (int slot = work.kept - 1; slot > 0; --slot, ++length)
        if (!sameCard(compact::runCard(start[static_cast<std::size_t>(slot - 1)], 1), start[static_cast<std::size_t>(slot)]))
            break;
    return length;
}

inline int CompactPosition::homeCount() const
{
    int home = 0;
    for (const std::uint8_t ace : state_.ace)
        home += ace & compact::AceHeightMask;
    return home;
}

inline std::uint32_t CompactPosition::emptyPlaces() const
{
    std::uint32_t empty = 0;
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        if (!hasCards(WorkZone, pile))
            empty |= std::uint32_t{1} << pile;
    return empty;
}

inline Card CompactPosition::topCard(std::int32_t area, std::int32_t pile) const
{
    if (area == AceRow) {
        const std::uint8_t ace = state_.ace[static_cast<std::size_t>(pile)];
        return compact::makeCard(ace >> compact::AceHeightBits, (ace & compact::AceHeightMask) - 1);
    }
    if (area == WorkZone)
        return workCard(pile, height(WorkZone, pile) - 1);
    return deal_->feed[static_cast<std::size_t>(storeTop())];
}

} // namespace kestrune::solve
