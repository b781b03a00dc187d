// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "support/ClickBoundaries.h"

#include <string>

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

    const Selection& held = form.game().selection();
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
    {"store", {730, 170}, Qt::LeftButton, Effect::Held, Store, StorePile},
    {"aceRowPile", {250, 50}, Qt::LeftButton, Effect::Held, AceRow, 3},
    {"firstWorkRow", {200, 160}, Qt::LeftButton, Effect::Held, WorkZone, 2},
    {"middleButtonLikeLeft", {200, 160}, Qt::MiddleButton, Effect::Held, WorkZone, 2},
    {"middleButtonOnDeck", {730, 60}, Qt::MiddleButton, Effect::Dealt},
    {"rightButtonOnPile", {200, 160}, Qt::RightButton, Effect::Nothing},
    {"rightButtonOnDeck", {730, 60}, Qt::RightButton, Effect::Nothing},
    {"backButton", {200, 160}, Qt::BackButton, Effect::Nothing},
};

INSTANTIATE_TEST_SUITE_P(Window, ReleaseTest, ::testing::ValuesIn(releaseCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The engine's click test plays the same points straight into the game; here
// each goes through a real release on the window, so the two cannot come to
// disagree about where a place begins and ends.
class ReleaseBoundaryTest : public WindowFixture, public ::testing::Test {
protected:
    std::string placeAt(QPoint point)
    {
        form.game().newDeal(); // drops what the last point picked up
        form.game().table().clear();
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            put(AceRow, pile, Clubs, pile);
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            put(WorkZone, pile, Hearts, pile);
        put(Store, StorePile, Diamonds, King);
        const int deckBefore = form.game().deck().count();

        release(point);
        const Selection& held = form.game().selection();
        if (form.game().deck().count() != deckBefore)
            return "deck";
        if (!held.held())
            return "miss";
        return held.area == Store ? "store" : (held.area == AceRow ? "A" : "W") + std::to_string(held.pile);
    }
};

TEST_F(ReleaseBoundaryTest, PlacesBeginAndEndWhereTheEngineSays)
{
    int played = 0;
    for (const support::ClickBoundary& point : support::clickBoundaries) {
        // Points off the drawing surface cannot be released on it.
        if (point.x < 0 || point.y < 0 || point.x >= surface->width() || point.y >= surface->height())
            continue;
        EXPECT_EQ(placeAt({point.x, point.y}), point.place) << "at " << point.x << ", " << point.y;
        ++played;
    }
    EXPECT_GT(played, 50) << "the surface is smaller than the table";
}

} // namespace
} // namespace kestrune::test
