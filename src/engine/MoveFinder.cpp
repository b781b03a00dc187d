// SPDX-License-Identifier: MIT
#include "MoveFinder.h"

#include "Deck.h"
#include "Table.h"
#include "TableView.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kestrune {

namespace {

using namespace std::string_view_literals;

constexpr std::array rankWords{"Туз"sv, "2"sv, "3"sv, "4"sv, "5"sv, "6"sv, "7"sv,
                               "8"sv, "9"sv, "10"sv, "Валет"sv, "Дама"sv, "Король"sv};
// The clubs letter is a Latin T, not the Cyrillic one: players know it so.
constexpr std::array suitTexts{" T"sv, " Б"sv, " Ч"sv, " П"sv};

constexpr std::string_view deckHint = "Ход возможен, в колоде есть карты...";
constexpr std::string_view lastAceHint = "Ход возможен, последний туз в колоде...";
constexpr std::string_view storeToAceRowHint = "Ход возможен, со склада в тузы...";
constexpr std::string_view storeToWorkZoneHint = "Ход возможен со склада в рабочую зону...";
constexpr std::string_view workZoneToAceRowHint = "Ход возможен с рабочей зоны на тузы...";
constexpr std::string_view noMoveHint = "Ход невозможен...";

using HintText = FixedText<160>;

std::string_view emptyPlacesWord(int count)
{
    if (count == 1)
        return " пустое место ";
    if (count >= 2 && count <= 5)
        return " пустых места ";
    return " пустых мест ";
}

bool oneHigher(const Card& card, const Card& base) { return card.suit == base.suit && card.rank == base.rank + 1; }
bool oneLower(const Card& card, const Card& base) { return card.suit == base.suit && card.rank + 1 == base.rank; }

// The names of the 52 cards, made once: a search may name dozens of pairs.
std::string_view nameOf(const Card& card)
{
    static const auto names = [] {
        std::array<CardNameText, SuitCount * RankCount> all;
        for (std::int32_t suit = 0; suit < SuitCount; ++suit)
            for (std::int32_t rank = 0; rank < RankCount; ++rank)
                all[static_cast<std::size_t>(suit * RankCount + rank)] = cardName(rank, suit);
        return all;
    }();
    return names[static_cast<std::size_t>(imageIndex(card))].view();
}

class MoveSearch {
public:
    MoveSearch(const Table& table, const Deck& deck, TableView& view) : table_(table), deck_(deck), view_(view) {}

    bool run()
    {
        if (deck_.hasCards())
            return hint(deckHint);

        const int empty = emptyWorkZonePiles();
        const bool storeHasCards = table_.hasCards(Store, StorePile);
        if (empty == WorkZonePiles && !storeHasCards)
            return false;
        // Twelve empty places with cards on the store are a move as much as
        // one to eleven: any store card may go onto an empty place.
        if (empty >= 1)
            return hint(HintText("Ход возможен, ").appendNumber(empty).append(emptyPlacesWord(empty)).append(" в рабочей зоне..."));

        // From here on every work-zone pile has cards; their tops are read once.
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            work_[static_cast<std::size_t>(pile)] = top(WorkZone, pile);

        if (storeHasCards) {
            const Card store = top(Store, StorePile);
            if (store.rank == Ace && anyEmptyAceRowPile())
                return hint(lastAceHint);
            if (anyTop(AceRow, AceRowPiles, [&](const Card& ace) { return oneHigher(store, ace); }))
                return hint(storeToAceRowHint);
            if (anyWorkZoneTop([&](const Card& work) { return oneLower(store, work); }))
                return hint(storeToWorkZoneHint);
        }

        if (workZoneCardFitsAceRow())
            return hint(workZoneToAceRowHint);
        // An ace on top of a work-zone pile may always start an empty aces-row pile.
        if (anyEmptyAceRowPile() && anyWorkZoneTop([](const Card& work) { return work.rank == Ace; }))
            return hint(workZoneToAceRowHint);

        if (workZonePairMoves())
            return true;
        view_.setStatusText(0, noMoveHint);
        return false;
    }

private:
    bool hint(std::string_view text)
    {
        view_.setStatusText(0, text);
        return true;
    }

    Card top(std::int32_t area, std::int32_t pile) const { return table_.topCard(area, pile, view_); }

    template <typename Predicate>
    bool anyTop(std::int32_t area, std::int32_t piles, Predicate fits) const
    {
        for (std::int32_t pile = 0; pile < piles; ++pile)
            if (table_.hasCards(area, pile) && fits(top(area, pile)))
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
            empty += table_.hasCards(WorkZone, pile) ? 0 : 1;
        return empty;
    }

    bool anyEmptyAceRowPile() const
    {
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            if (!table_.hasCards(AceRow, pile))
                return true;
        return false;
    }

    bool workZoneCardFitsAceRow() const
    {
        for (std::int32_t ace = 0; ace < AceRowPiles; ++ace) {
            if (!table_.hasCards(AceRow, ace))
                continue;
            const Card aceTop = top(AceRow, ace);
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
                if (!table_.cardBelowTop(WorkZone, k, below))
                    return true;
                const std::string_view xName = nameOf(x);
                const std::string_view yName = nameOf(y);
                if (y.suit == below.suit && y.rank != below.rank) {
                    view_.setStatusText(0, HintText("Ход возможен в рабочей зоне: ").append(xName).append(" <-> ").append(yName));
                    return true;
                }
                view_.setStatusText(1, HintText("Ход : ").append(xName).append(" <-> ").append(yName).append(" бесконечен..."));
            }
        }
        return false;
    }

    const Table& table_;
    const Deck& deck_;
    TableView& view_;
    std::array<Card, WorkZonePiles> work_{};
};

} // namespace

bool findMove(const Table& table, const Deck& deck, TableView& view)
{
    return MoveSearch(table, deck, view).run();
}

CardNameText cardName(std::int32_t rank, std::int32_t suit)
{
    CardNameText name;
    if (rank >= 0 && rank < RankCount)
        name.append(rankWords[static_cast<std::size_t>(rank)]);
    name.append(" ");
    if (suit >= 0 && suit < SuitCount)
        name.append(suitTexts[static_cast<std::size_t>(suit)]);
    return name;
}

} // namespace kestrune
