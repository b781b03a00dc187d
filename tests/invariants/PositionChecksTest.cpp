// SPDX-License-Identifier: MIT
#include "CheckedSession.h"
#include "PositionChecks.h"
#include "TrackedPosition.h"

#include "engine/GameTexts.h"
#include "engine/Layout.h"
#include "support/NullView.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrune::proof {
namespace {

// A real deal, then one fault planted into it by hand: the checks must name it.
struct Sabotage {
    const char* name;
    std::function<void(Game&, TableView&)> plant;
    const char* fault; // a part of the text the checks give
};

class BrokenPosition : public ::testing::TestWithParam<Sabotage> {
protected:
    BrokenPosition() : game(view, clock) { game.newDeal(); }

    support::NullView view;
    ManualClock clock{1000000000};
    Game game;
};

TEST_P(BrokenPosition, IsReported)
{
    ASSERT_EQ(checkPosition(game), "");
    ASSERT_EQ(checkFreshDeal(game), "");
    // The session's check reads only what changed since the position it
    // last passed: the fault must show there too.
    TrackedPosition tracked;
    TrackedPosition::Changes changed;
    ASSERT_EQ(tracked.check(game, changed), "");
    GetParam().plant(game, view);
    EXPECT_NE(checkPosition(game).find(GetParam().fault), std::string::npos) << checkPosition(game);
    EXPECT_NE(checkCardsInPlay(game).find(GetParam().fault), std::string::npos) << checkCardsInPlay(game);
    const std::string trackedFault = tracked.check(game, changed);
    EXPECT_NE(trackedFault.find(GetParam().fault), std::string::npos) << trackedFault;
    EXPECT_TRUE(changed.table);
}

Card topOf(const Game& game, std::int32_t area, std::int32_t pile)
{
    return game.table().slot(area, pile, game.table().count(area, pile) - 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenPosition, ::testing::Values(
    Sabotage{"CardDoubled",
             [](Game& game, TableView&) { game.table().pushCard(AceRow, 3, topOf(game, WorkZone, 4)); },
             "is there 3 times"},
    Sabotage{"CardLost", [](Game& game, TableView& view) { game.table().takeTop(WorkZone, 0, view); },
             "is there 1 times"},
    Sabotage{"DeckCardDealtTwice",
             [](Game& game, TableView&) { game.table().pushCard(WorkZone, 0, game.deck()[103]); },
             "is there 3 times"},
    Sabotage{"CardOffTheTable",
             [](Game& game, TableView& view) { game.table().moveTop(WorkZone, 2, 5, 0, view); },
             "is there 1 times"},
    Sabotage{"SecondStorePile",
             [](Game& game, TableView& view) { game.table().moveTop(Store, StorePile, Store, 1, view); },
             "is there 1 times"},
    Sabotage{"HeldCardCovered",
             [](Game& game, TableView& view) {
                 const auto& rect = layout::hitRects[8]; // work-zone pile 0
                 game.handleClick(MouseButton::Left, rect.x + 30, rect.y + 30);
                 game.table().moveTop(WorkZone, 1, WorkZone, 0, view);
             },
             "is not on top"},
    Sabotage{"HeldCardTakenAway",
             [](Game& game, TableView& view) {
                 game.handleClick(MouseButton::Left, layout::StorePlace.x + 30, layout::StorePlace.y + 30);
                 game.table().moveTop(Store, StorePile, AceRow, 0, view);
             },
             "is empty"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OffTableCheck, FindsACopyOutsideTheTablesPiles)
{
    support::NullView view;
    ManualClock clock{1000000000};
    Game game(view, clock);
    game.newDeal();
    EXPECT_EQ(checkOffTable(game), "");
    game.table().pushCard(20, 12, game.table().slot(WorkZone, 0, 0));
    EXPECT_NE(checkOffTable(game).find("pile 20.12"), std::string::npos) << checkOffTable(game);
    game.table().clear();
    game.table().pushCard(AceRow, AceRowPiles, game.deck()[0]);
    EXPECT_NE(checkOffTable(game).find("pile 0.8"), std::string::npos) << checkOffTable(game);
}

TEST(FreshDealCheck, NamesWhatADealLeftWrong)
{
    support::NullView view;
    ManualClock clock{1000000000};
    Game game(view, clock);
    game.newDeal();
    game.table().moveTop(WorkZone, 3, AceRow, 0, view);
    EXPECT_NE(checkFreshDeal(game).find("aces-row pile 0"), std::string::npos) << checkFreshDeal(game);
    game.table().moveTop(AceRow, 0, WorkZone, 3, view);
    game.table().moveTop(Store, StorePile, WorkZone, 3, view);
    EXPECT_NE(checkFreshDeal(game).find("2 cards on work-zone pile 3"), std::string::npos) << checkFreshDeal(game);
}

TEST(WatchingView, TakesMisuseReportsAndFalseWinsAsFaults)
{
    support::NullView quiet;
    ManualClock clock{1000000000};
    Game game(quiet, clock);
    game.newDeal();
    WatchingView view;
    view.watch(&game);

    view.showMessage(texts::aceFirstText);
    view.showMessage(texts::loseText);
    view.setStatusText(1, "Ход : ...");
    EXPECT_EQ(view.takeFault(), "");
    EXPECT_FALSE(view.takeFinalVerdict()) << "the deck still has cards";

    for (const std::string_view misuse : {texts::badTakeText, texts::emptyDeckText}) {
        view.showMessage(misuse);
        EXPECT_NE(view.takeFault().find(misuse), std::string::npos);
    }
    view.showMessage(texts::winText);
    EXPECT_NE(view.takeFault().find("win"), std::string::npos);
    view.setStatusText(2, "x");
    EXPECT_NE(view.takeFault().find("panel 2"), std::string::npos);

    game.deck().clear();
    game.table().clear();
    view.showMessage(texts::winText);
    EXPECT_EQ(view.takeFault(), "");
    EXPECT_TRUE(view.takeFinalVerdict());
}

support::NullView plantView;

// The store's top three cards onto aces-row piles 2, 1 and 0, and back from
// them in `backOrder`: {0, 1, 2} as they were, {1, 0, 2} with the lowest two
// swapped, the same height and top.
void swapThroughAceRow(Game& game, std::array<std::int32_t, 3> backOrder)
{
    for (const std::int32_t pile : {2, 1, 0})
        game.table().moveTop(Store, StorePile, AceRow, pile, plantView);
    for (const std::int32_t pile : backOrder)
        game.table().moveTop(AceRow, pile, Store, StorePile, plantView);
}

// The session skips the checks on a position equal to the last one checked,
// and reads again only the piles that differ: the card in hand, every pile
// and the deck must count as a change, and so must a card changed below a
// pile's top, where the cards still add up.
TEST(TrackedPosition, SeesEveryChange)
{
    support::NullView view;
    ManualClock clock{1000000000};
    Game game(view, clock);
    game.newDeal();
    TrackedPosition tracked;
    TrackedPosition::Changes changed;
    ASSERT_EQ(tracked.check(game, changed), "");
    EXPECT_TRUE(changed.table && changed.held) << "nothing to compare with yet";
    ASSERT_EQ(tracked.check(game, changed), "");
    EXPECT_FALSE(changed.any());

    const layout::Point pile0 = layout::pileCentre(WorkZone, 0);
    game.handleClick(MouseButton::Left, pile0.x, pile0.y);
    ASSERT_TRUE(game.selection().held());
    EXPECT_EQ(tracked.firstChangedPile(game), -1);
    ASSERT_EQ(tracked.check(game, changed), "");
    EXPECT_TRUE(changed.held) << "a card picked up";
    EXPECT_FALSE(changed.table);

    game.table().moveTop(WorkZone, 7, WorkZone, 11, view);
    EXPECT_EQ(tracked.firstChangedPile(game), 107);
    ASSERT_EQ(tracked.check(game, changed), "");
    EXPECT_TRUE(changed.table);
    EXPECT_EQ(tracked.firstChangedPile(game), -1);

    // The store's two lowest cards swapped: same height, same top. Each
    // card goes through the same aces-row pile both times, so that the
    // slots it leaves there read the same.
    for (int i = 0; i < 2; ++i)
        game.table().dealFromDeck(Store, StorePile, game.deck(), view);
    swapThroughAceRow(game, {0, 1, 2});
    ASSERT_EQ(tracked.check(game, changed), "");
    swapThroughAceRow(game, {1, 0, 2});
    EXPECT_EQ(tracked.firstChangedPile(game), Store * 100 + StorePile);
    EXPECT_FALSE(tracked.deckDiffers(game));
    ASSERT_EQ(tracked.check(game, changed), "");
    EXPECT_TRUE(changed.table);

    game.deck().draw(view);
    EXPECT_TRUE(tracked.deckDiffers(game));
    EXPECT_EQ(tracked.firstChangedPile(game), -1);
    EXPECT_NE(tracked.check(game, changed).find("is there 1 times"), std::string::npos) << "a card drawn to nowhere";
}

// A move search that changes the position, planted in place of the game's:
// the check must name what it changed, even where the cards still add up.
struct BrokenSearch {
    const char* name;
    void (*search)(Game&);
    const char* fault;
};

class MoveSearchCheck : public ::testing::TestWithParam<BrokenSearch> {};

TEST_P(MoveSearchCheck, NamesWhatTheSearchChanged)
{
    support::NullView view;
    ManualClock clock{1000000000};
    Game game(view, clock);
    game.newDeal();
    for (int i = 0; i < 2; ++i)
        game.table().dealFromDeck(Store, StorePile, game.deck(), view);
    // The store's cards through the aces row and back as they were, so that
    // a search that does the same in another order leaves there the slots
    // this left.
    swapThroughAceRow(game, {0, 1, 2});
    TrackedPosition tracked;
    TrackedPosition::Changes changed;
    ASSERT_EQ(tracked.check(game, changed), "");
    const std::string fault = checkMoveSearchChangesNothing(game, tracked, GetParam().search);
    if (*GetParam().fault == '\0')
        EXPECT_EQ(fault, "");
    else
        EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(Searches, MoveSearchCheck, ::testing::Values(
    BrokenSearch{"TheGamesOwn", runMoveSearch, ""},
    BrokenSearch{"MovesATop",
                 [](Game& game) { game.table().moveTop(WorkZone, 0, WorkZone, 5, plantView); },
                 "changed pile 1.0"},
    BrokenSearch{"SwapsTheStoresLowestCards",
                 [](Game& game) { swapThroughAceRow(game, {1, 0, 2}); },
                 "changed pile 2.0"},
    BrokenSearch{"DealsACard",
                 [](Game& game) { game.table().dealFromDeck(WorkZone, 3, game.deck(), plantView); },
                 "changed the deck"}),
    [](const auto& param) { return std::string(param.param.name); });

// A table changed after its last redraw is a stale screen.
TEST(WatchingView, FindsATableChangedSinceItsLastRedraw)
{
    WatchingView view;
    ManualClock clock{1000000000};
    Game game(view, clock);
    EXPECT_NE(view.checkScreen(game).find("never drawn"), std::string::npos);
    view.watch(&game);
    game.newDeal();
    EXPECT_EQ(view.checkScreen(game), "");
    game.table().moveTop(WorkZone, 0, AceRow, 0, view);
    EXPECT_NE(view.checkScreen(game).find("since its last redraw"), std::string::npos);
    view.redrawTable();
    EXPECT_EQ(view.checkScreen(game), "");
    // The deck's back turns into the used-up place when its last card goes.
    game.deck().clear();
    EXPECT_NE(view.checkScreen(game), "");
}

} // namespace
} // namespace kestrune::proof
