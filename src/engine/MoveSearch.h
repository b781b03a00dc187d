// SPDX-License-Identifier: MIT
#pragma once

#include "Card.h"
#include "FixedText.h"
#include "PositionReader.h"
#include "Table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace kestrune {

using CardNameText = FixedText<32>;

// "Дама  П": rank word, a blank, then the suit text with its own blank; codes
// outside the tables give empty parts.
CardNameText cardName(std::int32_t rank, std::int32_t suit);

namespace moves {

inline constexpr std::string_view deckHint = "Ход возможен, в колоде есть карты...";
inline constexpr std::string_view lastAceHint = "Ход возможен, последний туз в колоде...";
inline constexpr std::string_view storeToAceRowHint = "Ход возможен, со склада в тузы...";
inline constexpr std::string_view storeToWorkZoneHint = "Ход возможен со склада в рабочую зону...";
inline constexpr std::string_view workZoneToAceRowHint = "Ход возможен с рабочей зоны на тузы...";
inline constexpr std::string_view noMoveHint = "Ход невозможен...";

using HintText = FixedText<160>;

inline std::string_view emptyPlacesWord(int count)
{
    if (count == 1)
        return " пустое место ";
    if (count >= 2 && count <= 5)
        return " пустых места ";
    return " пустых мест ";
}

inline bool oneHigher(const Card& card, const Card& base) { return card.suit == base.suit && card.rank == base.rank + 1; }
inline bool oneLower(const Card& card, const Card& base) { return card.suit == base.suit && card.rank + 1 == base.rank; }

// The names of the 52 cards, made once: a search may name dozens of pairs.
std::string_view nameOf(const Card& card);

// Where the search's texts go. The texts are made only when asked for, so a
// search that nobody reads (a solver's) builds none.
template <typename Report>
concept HintReport = requires(Report& report, int panel) {
    report.write(panel, [] { return std::string_view(); });
};

// Reads nothing and writes nothing: the bare answer.
struct SilentReport {
    template <typename MakeText>
    void write(int, MakeText&&) {}
};

// Looks for a possible move in a fixed order of typical moves, first match
// wins, and reports its hint for status panel 0 (and endless-exchange
// warnings for panel 1). False means the game is over.
template <PositionReader Position, HintReport Report>
class MoveSearch {
public:
    MoveSearch(const Position& position, Report& report) : position_(position), report_(report) {}

    bool run()
    {
        if (position_.deckHasCards())
            return hint([] { return deckHint; });

        const int empty = emptyWorkZonePiles();
        const bool storeHasCards = position_.hasCards(Store, StorePile);
        if (empty == WorkZonePiles && !storeHasCards)
            return false;
        // Twelve empty places with cards on the store are a move as much as
        // one to eleven: any store card may go onto an empty place.
        if (empty >= 1)
            return hint([empty] {
                return HintText("Ход возможен, ").appendNumber(empty).append(emptyPlacesWord(empty)).append(" в рабочей зоне...");
            });

        // From here on every work-zone pile has cards; their tops are read once.
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            work_[static_cast<std::size_t>(pile)] = position_.topCard(WorkZone, pile);

        if (storeHasCards) {
            const Card store = position_.topCard(Store, StorePile);
            if (store.rank == Ace && anyEmptyAceRowPile())
                return hint([] { return lastAceHint; });
            if (anyAceRowTop([&](const Card& ace) { return oneHigher(store, ace); }))
                return hint([] { return storeToAceRowHint; });
            if (anyWorkZoneTop([&](const Card& work) { return oneLower(store, work); }))
                return hint([] { return storeToWorkZoneHint; });
        }

        if (workZoneCardFitsAceRow())
            return hint([] { return workZoneToAceRowHint; });
        // An ace on top of a work-zone pile may always start an empty aces-row pile.
        if (anyEmptyAceRowPile() && anyWorkZoneTop([](const Card& work) { return work.rank == Ace; }))
            return hint([] { return workZoneToAceRowHint; });

        if (workZonePairMoves())
            return true;
        report_.write(0, [] { return noMoveHint; });
        return false;
    }

private:
    template <typename MakeText>
    bool hint(MakeText make)
    {
        report_.write(0, make);
        return true;
    }

    template <typename Predicate>
    bool anyAceRowTop(Predicate fits) const
    {
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            if (position_.hasCards(AceRow, pile) && fits(position_.topCard(AceRow, pile)))
                return true;
        return false;
    }

    template <typename Predicate>
    bool anyWorkZoneTop(Predicate fits) const
    {
        return std::any_of(work_.begin(), work_.end(), fits);
    }

    int emptyWorkZonePiles() const
    {
        int empty = 0;
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            empty += position_.hasCards(WorkZone, pile) ? 0 : 1;
        return empty;
    }

    bool anyEmptyAceRowPile() const
    {
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            if (!position_.hasCards(AceRow, pile))
                return true;
        return false;
    }

    bool workZoneCardFitsAceRow() const
    {
        for (std::int32_t ace = 0; ace < AceRowPiles; ++ace) {
            if (!position_.hasCards(AceRow, ace))
                continue;
            const Card aceTop = position_.topCard(AceRow, ace);
            if (anyWorkZoneTop([&](const Card& work) { return oneHigher(work, aceTop); }))
                return true;
        }
        return false;
    }

    // Two work-zone tops of one suit a rank apart, X on the lower pile. When
    // the card under X is of another suit than Y, or is Y's twin from the
    // other pack, the exchange leads nowhere: it earns a warning on panel 1
    // instead of a hint, and the search goes on.
    bool workZonePairMoves()
    {
        for (std::int32_t k = 0; k < WorkZonePiles; ++k) {
            const Card x = work_[static_cast<std::size_t>(k)];
            for (std::int32_t j = k + 1; j < WorkZonePiles; ++j) {
                const Card y = work_[static_cast<std::size_t>(j)];
                if (y.suit != x.suit || (y.rank + 1 != x.rank && y.rank != x.rank + 1))
                    continue;
                Card below;
                if (!position_.cardBelowTop(WorkZone, k, below))
                    return true;
                if (y.suit == below.suit && y.rank != below.rank) {
                    report_.write(0, [&] { return HintText("Ход возможен в рабочей зоне: ").append(nameOf(x)).append(" <-> ").append(nameOf(y)); });
                    return true;
                }
                report_.write(1, [&] { return HintText("Ход : ").append(nameOf(x)).append(" <-> ").append(nameOf(y)).append(" бесконечен..."); });
            }
        }
        return false;
    }

    const Position& position_;
    Report& report_;
    std::array<Card, WorkZonePiles> work_{};
};

} // namespace moves

// The move finder's bare answer on any position: whether the game would go
// on from it. Writes nothing.
template <PositionReader Position>
bool findMove(const Position& position)
{
    moves::SilentReport report;
    return moves::MoveSearch(position, report).run();
}

} // namespace kestrune
