// SPDX-License-Identifier: MIT
// New deals: what lies where, what is shown, and what carries over.
#include "PositionBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kestrune::test {
namespace {

std::string workZone(const Game& game)
{
    std::string text;
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        text += (pile ? " " : "") + pileText(game.table(), WorkZone, pile);
    return text;
}

TEST(DealTest, FirstAndSecondDealOfTheSameSecond)
{
    RecordingView view;
    ManualClock clock(1000000000);
    Game game(view, clock);
    EXPECT_TRUE(view.events.empty()) << "creating the game shows nothing";

    game.newDeal();
    EXPECT_EQ(workZone(game), "AH JS 3S TS 3C QC 2H QD TH 6C 4S 3D");
    EXPECT_EQ(pileText(game.table(), Store, 0), "2H");
    EXPECT_EQ(view.events, (std::vector<std::string>{"status 0 Новая игра...", "redraw"}));

    game.newDeal();
    EXPECT_EQ(workZone(game), "QS JS 7D 2S 3S 3D 7S 5H 5D QC QD JD");
    EXPECT_EQ(pileText(game.table(), Store, 0), "KC");
}

// The game's table is never constructed but found zero-filled in the memory
// it is given. The first games get fresh pages; by the third, a game takes
// memory that an earlier one gave back with cards in it, which shows memory
// that is merely allocated and not cleared.
TEST(DealTest, ANewGameStartsWithEverySlotOfTheGridClear)
{
    RecordingView view;
    ManualClock clock(1000000000);
    for (int round = 0; round < 3; ++round) {
        auto game = std::make_unique<Game>(view, clock);
        int dirty = 0;
        for (std::int32_t area = 0; area < Table::Areas; ++area) {
            for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile) {
                dirty += game->table().hasCards(area, pile) ? 1 : 0;
                for (int slot = 0; slot < Table::Slots; ++slot)
                    dirty += game->table().slot(area, pile, slot) == Card{} ? 0 : 1;
            }
        }
        EXPECT_EQ(dirty, 0) << "game " << round;
        // Leave cards all over the grid for the next game's memory to hold.
        game->newDeal();
        for (std::int32_t pile = 0; pile < Table::PilesPerArea; ++pile)
            game->table().pushCard(20, pile, card("KS"));
    }
}

TEST(DealTest, LayoutAfterADeal)
{
    RecordingView view;
    ManualClock clock(42);
    Game game(view, clock);
    game.newDeal();
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
        EXPECT_FALSE(game.table().hasCards(AceRow, pile));
        EXPECT_EQ(game.table().topImageIndex(AceRow, pile), 55);
    }
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
        EXPECT_EQ(game.table().count(WorkZone, pile), 1);
    EXPECT_EQ(game.table().count(Store, 0), 1);
    EXPECT_EQ(game.deck().count(), 91);
    EXPECT_EQ(view.panels[0], "Новая игра...");
}

TEST(DealTest, TheDealDependsOnEveryEarlierSeed)
{
    RecordingView view;
    ManualClock clock(5);
    Game fresh(view, clock);
    fresh.newDeal();

    Game played(view, clock);
    clock.set(77);
    played.newDeal();
    clock.set(5);
    played.newDeal();
    EXPECT_NE(workZone(fresh), workZone(played));
}

class NewDealTest : public GameFixture {};

TEST_F(NewDealTest, KeepsPanelOneAndDropsAHeldCard)
{
    view.setStatusText(1, "Ход : Дама  П <-> Король  П бесконечен...");
    clickPile(WorkZone, 0);
    ASSERT_NE(held(), "-");
    game.newDeal();
    EXPECT_EQ(held(), "-");
    EXPECT_EQ(view.panels[1], "Ход : Дама  П <-> Король  П бесконечен...");
    EXPECT_EQ(view.panels[0], "Новая игра...");
}

} // namespace
} // namespace kestrune::test
