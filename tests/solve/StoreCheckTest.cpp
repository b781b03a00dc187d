// SPDX-License-Identifier: MIT
// The class search's check of the store: asked of the start's formula with
// the cards out fixed, it answers as the formula of the state's own
// position does, along games of real deals.
#include "CompactPosition.h"
#include "Deals.h"
#include "StoreCheck.h"

#include "engine/MoveGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kestrune::solve::test {
namespace {

// No test here runs out of time.
const auto farOff = std::chrono::steady_clock::time_point::max();

bool goesHome(Move move) { return !move.isDeal() && areaOf(move.to) == AceRow && areaOf(move.from) != AceRow; }

class StoreCheckTest : public ::testing::TestWithParam<StoreCheck::Lines> {};

// Random games that send cards home first, so every ace dealt goes home
// before the next deal, as on the lines of the class search. At every few
// deals the start's check and the position's own formula must agree; both
// answers are met. So for either kind of line the check asks.
TEST_P(StoreCheckTest, AnswersAsTheFormulaOfTheStatesOwnPosition)
{
    if (!StoreCheck::available())
        GTEST_SKIP() << "this build has no SAT solver";
    const StoreCheck::Lines lines = GetParam();
    std::mt19937 dice(3);
    StoreCheck fromStart;
    StoreCheck own;
    int open = 0;
    int lost = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000004; ++clock) {
        const Problem deal = dealOfClock(clock);
        ASSERT_FALSE(fromStart.reset(deal.deal, deal.start, farOff, lines));
        CompactPosition position(deal.deal, deal.start);
        int nextLook = 0;
        for (int step = 0; step < 3000 && position.deckHasCards(); ++step) {
            const CompactState& state = position.state();
            if (state.fed >= nextLook) {
                nextLook = state.fed + 8 + static_cast<int>(dice() % 8);
                ASSERT_FALSE(own.reset(deal.deal, state, farOff, lines));
                const bool fromTheStart = fromStart.mayWin(state.fed, state.store);
                EXPECT_EQ(fromTheStart, own.mayWin(state.fed, state.store))
                    << "clock " << clock << ", " << int{state.fed} << " cards fed";
                (fromTheStart ? open : lost) += 1;
            }
            std::vector<Move> moves;
            forEachMove(position, [&](Move move) { moves.push_back(move); });
            const auto home = std::find_if(moves.begin(), moves.end(), goesHome);
            position.play(home != moves.end() ? *home : moves[dice() % moves.size()]);
        }
    }
    EXPECT_GT(open, 4);
    EXPECT_GT(lost, 4);
    RecordProperty("open", open);
    RecordProperty("lost", lost);
}

INSTANTIATE_TEST_SUITE_P(Lines, StoreCheckTest, ::testing::Values(StoreCheck::Lines::AcesHomeAtOnce, StoreCheck::Lines::Any),
                         [](const auto& test) {
                             return std::string(test.param == StoreCheck::Lines::Any ? "AnyLine" : "AcesHomeAtOnce");
                         });

// The answers are kept: asking again costs no call of the SAT solver.
TEST(StoreCheckAnswers, AStateIsAskedOnce)
{
    if (!StoreCheck::available())
        GTEST_SKIP() << "this build has no SAT solver";
    const Problem deal = dealOfClock(1000000000);
    StoreCheck check;
    ASSERT_FALSE(check.reset(deal.deal, deal.start, farOff));
    EXPECT_TRUE(check.mayWin(deal.start.fed, deal.start.store));
    EXPECT_TRUE(check.mayWin(deal.start.fed, deal.start.store));
    EXPECT_EQ(check.asked(), 1u);
    EXPECT_EQ(check.lost(), 0u);
}

} // namespace
} // namespace kestrune::solve::test
