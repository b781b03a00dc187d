// SPDX-License-Identifier: MIT
// Runs carried whole: which carries a position offers, and that each is the
// game's own moves, one card at a time, ending where the carry ends.
#include "CompactLayout.h"
#include "RunMoves.h"

#include "engine/MoveGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace kestrune::solve {
namespace {

// Single cards that take no card of the runs below and go onto none of them,
// to fill the places a case wants taken.
std::string fillFrom(int pile)
{
    static const char* const fillers[] = {"KH", "KD", "KC", "9H", "9D", "9C", "KH", "KD", "KC", "9H", "9D", "9C"};
    std::string text;
    for (int i = 0; pile < WorkZonePiles; ++pile, ++i)
        text += "; W" + std::to_string(pile) + "=" + fillers[i];
    return text;
}

using Carry = std::tuple<int, int, int>; // from pile, to pile, cards

struct CarryCase {
    const char* name;
    std::string position;
    std::vector<Carry> carries;
};

std::vector<Carry> carriesOf(const CompactPosition& position)
{
    std::vector<Carry> carries;
    forEachCarry(position, [&](Step step) {
        carries.emplace_back(pileOf(step.move.from), pileOf(step.move.to), step.cards);
    });
    std::sort(carries.begin(), carries.end());
    return carries;
}

class CarryTest : public testing::TestWithParam<CarryCase> {};

TEST_P(CarryTest, OffersTheCarriesThePlacesAllowAndEachIsTheGamesOwnMoves)
{
    const test::Layout layout = test::layCompact(GetParam().position);
    const CompactPosition start(layout.deal, layout.state);
    EXPECT_EQ(carriesOf(start), GetParam().carries);

    forEachCarry(start, [&](Step step) {
        SCOPED_TRACE(testing::Message() << "carry of " << int{step.cards} << " from W" << pileOf(step.move.from) << " to W"
                                        << pileOf(step.move.to));
        CompactPosition carried = start;
        playStep(carried, step);

        // Written out, every move is one the generator lists where it is made.
        CompactPosition byMoves = start;
        std::vector<Move> line;
        expandStep(byMoves, step, line);
        CompactPosition replay = start;
        for (const Move move : line) {
            bool listed = false;
            forEachMove(replay, [&](Move m) { listed = listed || m == move; });
            ASSERT_TRUE(listed) << "move from place " << int{move.from} << " to " << int{move.to};
            replay.play(move);
        }
        EXPECT_EQ(std::memcmp(&replay.state(), &carried.state(), sizeof(CompactState)), 0);
        EXPECT_EQ(std::memcmp(&byMoves.state(), &carried.state(), sizeof(CompactState)), 0);
        // Each empty place doubles the run, so the moves are never more than
        // three for every two cards.
        EXPECT_LE(line.size(), 3u * step.cards);

        undoStep(carried, step, start.storeSlot());
        EXPECT_EQ(std::memcmp(&carried.state(), &start.state(), sizeof(CompactState)), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CarryTest,
    testing::Values(
        // Two empty places carry four cards: not the five-card run onto the
        // ten, only two of its cards to an empty place (the other is their room).
        CarryCase{"TwoPlacesAreTooFewForFive", "W0=9S 8S 7S 6S 5S; W1=TS" + fillFrom(4), {{0, 2, 2}}},
        // Three carry eight: the whole run onto the ten, or up to four to an
        // empty place, the first one only.
        CarryCase{"ThreePlacesCarryTheWholeRun", "W0=9S 8S 7S 6S 5S; W1=TS" + fillFrom(5),
                  {{0, 1, 5}, {0, 2, 2}, {0, 2, 3}, {0, 2, 4}}},
        CarryCase{"NoEmptyPlaceNoCarry", "W0=9S 8S 7S 6S 5S; W1=TS" + fillFrom(2), {}},
        // A king on an ace is a run too, and the run goes onto the three.
        CarryCase{"RoundFromTheAceToTheKing", "W0=2S AS KS QS; W1=3S" + fillFrom(4), {{0, 1, 4}, {0, 2, 2}}},
        // A whole pile to an empty place only trades places; the part above a
        // card of another suit is the run, and it alone may go.
        CarryCase{"OnlyTheRunAboveAnotherSuit", "W0=4H 6S 5S 4S; W1=7S" + fillFrom(4), {{0, 1, 3}, {0, 2, 2}}},
        CarryCase{"NoWholePileToAnEmptyPlace", "W0=6S 5S" + fillFrom(3), {}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace kestrune::solve
