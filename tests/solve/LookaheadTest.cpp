// SPDX-License-Identifier: MIT
// The greedy play of the rest of the deck that the beams judge positions by:
// where it ends on small positions laid out pile by pile.
#include "CompactLayout.h"
#include "Lookahead.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::solve {
namespace {

struct LookaheadCase {
    const char* name;
    const char* position;
    int home;        // cards on the aces row where the play ends
    int store;       // cards left on the store
    int emptyPlaces; // empty work-zone places
};

class LookaheadTest : public testing::TestWithParam<LookaheadCase> {};

TEST_P(LookaheadTest, EndsWhereTheGreedyPlayEnds)
{
    const test::Layout layout = test::layCompact(GetParam().position);
    const CompactPosition position(layout.deal, layout.state);
    EXPECT_EQ(lookaheadOf(position, layout.deal, {1, 0, 0, 0}), GetParam().home);
    EXPECT_EQ(lookaheadOf(position, layout.deal, {0, 0, 1, 0}), -GetParam().store);
    EXPECT_EQ(lookaheadOf(position, layout.deal, {0, 0, 0, 1}), GetParam().emptyPlaces);
}

// Every work-zone place taken, by cards that take none of the hearts.
#define FULL "W0=9C; W1=9D; W2=9S; W3=KC; W4=KD; W5=KS; W6=9C; W7=9D; W8=9S; W9=KC; W10=KD; W11=KS; "

INSTANTIATE_TEST_SUITE_P(
    Positions, LookaheadTest,
    testing::Values(
        // The four goes home, and the five it frees after it: its place is empty.
        LookaheadCase{"HomeFreesTheCardAbove", "A0=S3; W0=5S; D=4S", 5, 0, 12},
        LookaheadCase{"OntoARunOfTheirSuit", "W0=9H; D=8H 7H", 0, 0, 11},
        // A card that goes nowhere else takes an empty place, and the next goes onto it.
        LookaheadCase{"AnEmptyPlaceTakesWhatNothingElseDoes", "W0=9C; D=8H 7H", 0, 0, 10},
        LookaheadCase{"BuriedWhereNothingTakesThem", FULL "D=8H 7H", 0, 2, 0},
        // The two goes home from the deck, and the three laid out of its way after it.
        LookaheadCase{"TheThreeFollowsTheTwoHome", "A0=H1; S=3H; D=2H", 3, 0, 12},
        // With no aces-row place free the ace stays, and the king goes onto it.
        LookaheadCase{"AKingOntoAnAce", "A0=H1; A1=H1; A2=D1; A3=D1; A4=C1; A5=C1; A6=H2; A7=D2; W0=AS; D=KS", 10, 0, 11},
        // A card under another waits: the queen is not freed by the deal of the jack.
        LookaheadCase{"TheStoreComesOffOnlyFromTheTop", FULL "A0=H10; S=QH 5C; D=JH", 11, 2, 0}),
    [](const auto& test) { return std::string(test.param.name); });

#undef FULL

} // namespace
} // namespace kestrune::solve
