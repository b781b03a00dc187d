// SPDX-License-Identifier: MIT
// The two endings of a game: a lost position that stays, and a final one
// that is judged and dealt anew.
#include "PositionBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::test {
namespace {

struct EndCase {
    const char* name;
    const char* position;
    const char* from;
    const char* to;
    std::vector<std::string> events;
};

class EndGameTest : public GameFixture, public ::testing::WithParamInterface<EndCase> {};

const std::vector<std::string> dealtAnew(const char* verdict)
{
    return {"redraw", "status 0 Игра окончена...", std::string("message ") + verdict, "status 0 Новая игра...", "redraw",
            "redraw"};
}

// The last king goes home with nothing left anywhere else.
const EndCase endCases[] = {
    {"AllKingsIsAWin", "A0=KH; A1=KD; A2=KC; A3=QS; A4=KH; A5=KD; A6=KC; A7=KS; W0=KS", "W0", "A3",
     dealtAnew("Поздравляем !!! Пасьянс успешно сошелся!")},
    // Eight full piles hold every card, so an empty one means cards left in
    // the work zone: that game did not come out.
    {"AnEmptyAceRowPileIsALoss", "A0=KH; A1=KD; A2=KC; A3=QS; A4=KH; A5=KD; W0=KS", "W0", "A3",
     dealtAnew("Ходов больше нет. Увы, пасьянс не сошелся.")},
    {"OneEmptyAceRowPileIsALoss", "A0=KH; A1=KD; A2=KC; A3=QS; A4=KH; A5=KD; A6=KC; W0=KS", "W0", "A3",
     dealtAnew("Ходов больше нет. Увы, пасьянс не сошелся.")},
    {"APileShortOfItsKingIsALoss", "A0=KH; A1=QD; A2=KC; A3=QS; A4=KH; A5=KD; A6=KC; A7=KS; W0=KS", "W0", "A3",
     dealtAnew("Ходов больше нет. Увы, пасьянс не сошелся.")},
};

TEST_P(EndGameTest, FinalPositionIsJudgedAndDealtAnew)
{
    const EndCase& c = GetParam();
    lay(c.position);
    view.panels[1] = "Ход : Дама  П <-> Король  П бесконечен...";
    clickPile(pileName(c.from).first, pileName(c.from).second);
    view.forget();
    clickPile(pileName(c.to).first, pileName(c.to).second);
    EXPECT_EQ(view.events, c.events);
    EXPECT_EQ(view.panels[0], "Новая игра...");
    EXPECT_EQ(view.panels[1], "Ход : Дама  П <-> Король  П бесконечен...") << "panel 1 outlives the game";
    EXPECT_EQ(game.deck().count(), 91);
    EXPECT_EQ(game.table().count(Store, 0), 1);
    EXPECT_EQ(held(), "-");
}

INSTANTIATE_TEST_SUITE_P(Endings, EndGameTest, ::testing::ValuesIn(endCases),
                         [](const auto& test) { return std::string(test.param.name); });

constexpr const char* stuck = "A0=KH; A1=KD; A2=KC; A3=KS; A4=KH; A5=KD; A6=KC; A7=KS; "
                              "W0=3C; W1=5C; W2=7C; W3=9C; W4=JC; W5=KC; W6=3D; W7=5D; W8=7D; W9=9D; W10=JD; W11=KD; S=2S 4H";

TEST_F(GameFixture, CardsLeftOnTheStoreLoseButThePositionStays)
{
    lay(stuck);
    clickStore();
    EXPECT_EQ(view.events, (std::vector<std::string>{"status 0 Ход невозможен...", "status 0 Игра окончена...",
                                                     "message Ходов больше нет. Увы, пасьянс не сошелся."}));
    expectPosition(stuck);
    EXPECT_EQ(held(), "4H 2.0");
    EXPECT_EQ(view.panels[0], "Игра окончена...");

    // Play may go on, and each further search ends the same way.
    view.forget();
    clickStore();
    EXPECT_EQ(view.messages, std::vector<std::string>{"Ходов больше нет. Увы, пасьянс не сошелся."});
}

} // namespace
} // namespace kestrune::test
