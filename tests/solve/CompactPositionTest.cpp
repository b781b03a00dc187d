// SPDX-License-Identifier: MIT
// The solver's compact position against the game itself: along random games
// both list the same moves, give the same move finder's answer and the same
// tops, and a move taken back leaves the position as it was.
#include "CompactLayout.h"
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

// Piles are told by their cards, not by where the cards came from: a run of
// the same cards is the same pile, wherever it stands when the order does not
// count; a pile of starting cards that is no run keeps its place's name.
TEST(PositionKeyTest, PilesOfTheSameCardsAreOnePileWhereOrderDoesNotCount)
{
    struct Case {
        const char* a;
        const char* b;
        bool sameAsMultiset;
    };
    const Case cases[] = {
        {"W0=7S 6S; W1=9H", "W0=9H; W1=7S 6S", true},
        {"W0=AS KS", "W5=AS KS", true}, // a king on an ace is a run
        {"W0=KS AS", "W5=KS AS", false}, // an ace on a king is none
        {"W0=7S 9H; W1=2C", "W0=2C; W1=7S 9H", false},
        {"W0=7S 6S; W1=9H", "W0=7S; W1=9H", false},
    };
    for (const Case& c : cases) {
        const test::Layout a = test::layCompact(c.a);
        const test::Layout b = test::layCompact(c.b);
        const CompactPosition pa(a.deal, a.state);
        const CompactPosition pb(b.deal, b.state);
        const Fingerprint multisetA = fingerprintOf(pa, {true, true, true});
        const Fingerprint multisetB = fingerprintOf(pb, {true, true, true});
        EXPECT_EQ(multisetA.low == multisetB.low && multisetA.high == multisetB.high, c.sameAsMultiset) << c.a << " / " << c.b;
        // In order, piles in other places are other positions.
        EXPECT_NE(fingerprintOf(pa, {true, false, true}).low, fingerprintOf(pb, {true, false, true}).low) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace kestrune::solve
