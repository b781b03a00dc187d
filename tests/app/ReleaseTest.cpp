// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

namespace kestrune::test {
namespace {

// What a release did to the game.
enum class Effect { Dealt, Held, Nothing };

struct ReleaseCase {
    const char* name;
    QPoint point;
    Qt::MouseButton button;
    Effect effect;
    std::int32_t area = -1;
    std::int32_t pile = -1;
};

std::ostream& operator<<(std::ostream& out, const ReleaseCase& each)
{
    return out << each.name;
}

class ReleaseTest : public WindowFixture, public ::testing::TestWithParam<ReleaseCase> {};

// A card on aces-row pile 3 lets its rectangle answer with a pick-up.
TEST_P(ReleaseTest, ReachesTheGameAtTheTablesPoint)
{
    const ReleaseCase& each = GetParam();
    put(AceRow, 3, Spades, Ace);
    const int storeBefore = storeCount();

    release(each.point, each.button);

    const Selection& held = window.game().selection();
    switch (each.effect) {
    case Effect::Dealt:
        EXPECT_EQ(storeCount(), storeBefore + 1);
        EXPECT_FALSE(held.held());
        break;
    case Effect::Held:
        ASSERT_TRUE(held.held());
        EXPECT_EQ(held.area, each.area);
        EXPECT_EQ(held.pile, each.pile);
        EXPECT_EQ(storeCount(), storeBefore);
        break;
    case Effect::Nothing:
        EXPECT_FALSE(held.held());
        EXPECT_EQ(storeCount(), storeBefore);
        break;
    }
}

const ReleaseCase releaseCases[] = {
    {"deck", {730, 60}, Qt::LeftButton, Effect::Dealt},
    {"deckFirstPixel", {700, 16}, Qt::LeftButton, Effect::Dealt},
    {"deckTopEdge", {700, 15}, Qt::LeftButton, Effect::Nothing},
    {"store", {730, 170}, Qt::LeftButton, Effect::Held, Store, StorePile},
    {"betweenDeckAndStore", {730, 118}, Qt::LeftButton, Effect::Nothing},
    {"aceRowPile", {250, 50}, Qt::LeftButton, Effect::Held, AceRow, 3},
    {"aceRowLeftEdge", {243, 50}, Qt::LeftButton, Effect::Nothing},
    {"aceRowFirstPixel", {244, 50}, Qt::LeftButton, Effect::Held, AceRow, 3},
    {"aceRowLastPixel", {313, 110}, Qt::LeftButton, Effect::Held, AceRow, 3},
    {"aceRowRightEdge", {314, 50}, Qt::LeftButton, Effect::Nothing},
    {"firstWorkRow", {200, 160}, Qt::LeftButton, Effect::Held, WorkZone, 2},
    {"firstWorkRowEnd", {430, 160}, Qt::LeftButton, Effect::Held, WorkZone, 5},
    {"betweenPiles", {88, 60}, Qt::LeftButton, Effect::Nothing},
    {"emptyColumn", {650, 60}, Qt::LeftButton, Effect::Nothing},
    {"aboveDrawnPile6", {50, 220}, Qt::LeftButton, Effect::Held, WorkZone, 6},
    {"bottomOfDrawnPile6", {50, 315}, Qt::LeftButton, Effect::Nothing},
    {"aboveDrawnPile8", {200, 224}, Qt::LeftButton, Effect::Held, WorkZone, 8},
    {"pile9", {270, 300}, Qt::LeftButton, Effect::Held, WorkZone, 9},
    {"topOfDrawnPile11", {400, 230}, Qt::LeftButton, Effect::Nothing},
    {"belowDrawnPile11", {400, 330}, Qt::LeftButton, Effect::Held, WorkZone, 11},
    {"middleButtonLikeLeft", {200, 160}, Qt::MiddleButton, Effect::Held, WorkZone, 2},
    {"middleButtonOnDeck", {730, 60}, Qt::MiddleButton, Effect::Dealt},
    {"rightButtonOnPile", {200, 160}, Qt::RightButton, Effect::Nothing},
    {"rightButtonOnDeck", {730, 60}, Qt::RightButton, Effect::Nothing},
    {"backButton", {200, 160}, Qt::BackButton, Effect::Nothing},
};

INSTANTIATE_TEST_SUITE_P(Window, ReleaseTest, ::testing::ValuesIn(releaseCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace kestrune::test
