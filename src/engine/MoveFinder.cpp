// SPDX-License-Identifier: MIT
#include "MoveFinder.h"

#include "Deck.h"
#include "PositionReader.h"
#include "Table.h"
#include "TableView.h"

#include <array>
#include <string_view>

namespace kestrune {

namespace {

using namespace std::string_view_literals;

// Runs the move search on the game's table, sends its hints to the status panels and makes the
// card names they contain. Both word tables are indexed by the rank and suit codes.
constexpr std::array rankWords{"Туз"sv, "2"sv, "3"sv, "4"sv, "5"sv, "6"sv, "7"sv,
                               "8"sv, "9"sv, "10"sv, "Валет"sv, "Дама"sv, "Король"sv};
// The clubs letter is a Latin T, not the Cyrillic one: players know it so.
constexpr std::array suitTexts{" T"sv, " Б"sv, " Ч"sv, " П"sv};

// The hints go to the game's status bar as they are found.
class ViewReport {
public:
    explicit ViewReport(TableView& view) : view_(view) {}

    template <typename MakeText>
    void write(int panel, MakeText&& make)
    {
        // Holds the made text until the panel is set, since the view passed on may point into its
        // buffer.
        const auto text = make();
        view_.setStatusText(panel, std::string_view(text));
    }

private:
    TableView& view_;
};

} // namespace

namespace moves {

std::string_view nameOf(const Card& card)
{
    // Filled on the first call and kept until exit, so the returned views stay valid. The slot
    // matches imageIndex: suit 3, rank 11 is 3 * 13 + 11 = 50.
    static const auto names = [] {
        std::array<CardNameText, SuitCount * RankCount> all;
        for (std::int32_t suit = 0; suit < SuitCount; ++suit)
            for (std::int32_t rank = 0; rank < RankCount; ++rank)
                all[static_cast<std::size_t>(suit * RankCount + rank)] = cardName(rank, suit);
        return all;
    }();
    // Unlike cardName, this has no range check, so the card's suit and rank must be valid.
    return names[static_cast<std::size_t>(imageIndex(card))].view();
}

} // namespace moves

bool findMove(const Table& table, const Deck& deck, TableView& view)
{
    const TableReader position(table, deck, view);
    ViewReport report(view);
    return moves::MoveSearch(position, report).run();
}

CardNameText cardName(std::int32_t rank, std::int32_t suit)
{
    CardNameText name;
    if (rank >= 0 && rank < RankCount)
        name.append(rankWords[static_cast<std::size_t>(rank)]);
    // Added even when a code is out of range: rank -1 with suit -1 gives a single blank.
    name.append(" ");
    if (suit >= 0 && suit < SuitCount)
        name.append(suitTexts[static_cast<std::size_t>(suit)]);
    return name;
}

} // namespace kestrune
