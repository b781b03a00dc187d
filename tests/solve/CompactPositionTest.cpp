// SPDX-License-Identifier: MIT
// The solver's compact position against the game itself: along random games
// both list the same moves, give the same move finder's answer and the same
// tops, and a move taken back leaves the position as it was.
#include "CompactPosition.h"
#include "PositionKey.h"

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/MoveFinder.h"
#include "engine/MoveGenerator.h"
#include "engine/TableView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace kestrune::solve {
namespace {

class QuietView final : public TableView {
public:
    void setStatusText(int, std::string_view) override {}
    void showMessage(std::string_view) override {}
    void redrawTable() override {}
};

std::vector<Move> movesOf(const auto& position)
{
    std::vector<Move> moves;
    forEachMove(position, [&](Move m) { moves.push_back(m); });
    return moves;
}

bool sameState(const CompactState& a, const CompactState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(CompactPositionTest, FollowsTheGameThroughRandomGames)
{
    std::mt19937 dice(7);
    QuietView view;
    int moves = 0;
    for (std::uint32_t seed = 1000000000; seed < 1000000040; ++seed) {
        ManualClock clock(seed);
        const auto game = std::make_unique<Game>(view, clock);
        game->newDeal();
        DealCards deal;
        CompactState start;
        ASSERT_FALSE(CompactPosition::capture(*game, deal, start));
        CompactPosition compact(deal, start);
        for (int step = 0; step < 400; ++step) {
            const TableReader table(game->table(), game->deck(), view);
            const std::vector<Move> listed = movesOf(table);
            ASSERT_EQ(movesOf(compact), listed) << "seed " << seed << " step " << step;
            ASSERT_EQ(findMove(compact), findMove(table)) << "seed " << seed << " step " << step;
            for (std::int32_t area = AceRow; area <= Store; ++area) {
                for (std::int32_t pile = 0; pile < (area == AceRow ? AceRowPiles : area == WorkZone ? WorkZonePiles : 1); ++pile) {
                    ASSERT_EQ(compact.hasCards(area, pile), game->table().hasCards(area, pile));
                    ASSERT_EQ(compact.height(area, pile), game->table().count(area, pile));
                    if (!compact.hasCards(area, pile))
                        continue;
                    EXPECT_TRUE(sameCard(compact.topCard(area, pile), table.topCard(area, pile)));
                    Card a, b;
                    ASSERT_EQ(compact.cardBelowTop(area, pile, a), table.cardBelowTop(area, pile, b));
                    if (compact.height(area, pile) > 1) {
                        EXPECT_TRUE(sameCard(a, b)) << "area " << area << " pile " << pile;
                    }
                }
            }
            if (listed.empty())
                break;
            const Move move = listed[std::uniform_int_distribution<std::size_t>(0, listed.size() - 1)(dice)];
            const CompactState before = compact.state();
            const int slot = compact.storeSlot();
            compact.play(move);
            compact.undo(move, slot);
            ASSERT_TRUE(sameState(compact.state(), before)) << "a move taken back changed the position";
            compact.play(move);
            const MoveReleases releases = releasesOf(move);
            for (int i = 0; i < releases.count; ++i)
                game->handleClick(MouseButton::Left, releases.points[static_cast<std::size_t>(i)].x,
                                  releases.points[static_cast<std::size_t>(i)].y);
            ++moves;
            // Where the game ends it deals anew, and the two part ways.
            if (!compact.deckHasCards() && !compact.hasCards(Store, StorePile) && !findMove(compact))
                break;
        }
    }
    EXPECT_GT(moves, 5000);
}

} // namespace
} // namespace kestrune::solve
