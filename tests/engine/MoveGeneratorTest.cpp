// SPDX-License-Identifier: MIT
// The move generator against the click handling: every move it lists is one
// that the releases make, and every pair of releases that moves a card is a
// move it lists.
#include "PositionBuilder.h"

#include "engine/MoveGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace kestrune::test {
namespace {

class MoveGeneratorTest : public GameFixture {
protected:
    // A position with the kinds of tops that make moves likely: aces-row runs
    // of one suit, short work-zone piles drawn from two suits, some piles
    // empty. The deck keeps cards, or the store at least two, so that no
    // single move can end the game and replace the table.
    void layRandom(std::mt19937& dice)
    {
        clearTable();
        const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
        const auto make = [](std::int32_t suit, std::int32_t rank) {
            Card c;
            initCard(c, suit, rank);
            return c;
        };
        const std::int32_t suits[2] = {below(SuitCount), below(SuitCount)};
        const auto workCard = [&] { return make(suits[below(2)], below(RankCount)); };
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
            if (below(3) == 0)
                continue;
            const std::int32_t suit = below(4) == 0 ? below(SuitCount) : suits[below(2)];
            for (std::int32_t rank = 0, height = 1 + below(RankCount); rank < height; ++rank)
                game.table().pushCard(AceRow, pile, make(suit, rank));
        }
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            for (int n = below(4) == 0 ? 0 : 1 + below(3); n > 0; --n)
                game.table().pushCard(WorkZone, pile, workCard());
        const int deckCards = below(3) == 0 ? 0 : 1 + below(20);
        for (int n = (deckCards == 0 ? 2 : 0) + below(3); n > 0; --n)
            game.table().pushCard(Store, StorePile, workCard());
        keepDeckCards(deckCards);
    }

    std::vector<Move> generated()
    {
        std::vector<Move> moves;
        forEachMove(TableReader(game.table(), game.deck(), view), [&](Move m) { moves.push_back(m); });
        return moves;
    }

    void restore(const Table& table, const Deck& deck)
    {
        // A new deal lets go of any held card; the position is then put back.
        game.newDeal();
        game.table() = table;
        game.deck() = deck;
        view.forget();
    }

    void release(Place place)
    {
        const layout::Point point = placeCentre(place);
        click(point.x, point.y);
    }

    int height(Place place) const { return game.table().count(areaOf(place), pileOf(place)); }
};

TEST_F(MoveGeneratorTest, ListsExactlyTheMovesTheReleasesMake)
{
    std::mt19937 dice(20261216);
    int movesSeen = 0;
    for (int round = 0; round < 60; ++round) {
        layRandom(dice);
        const Table table = game.table();
        const Deck deck = game.deck();
        const std::vector<Move> moves = generated();
        const auto listed = [&](Move m) { return std::find(moves.begin(), moves.end(), m) != moves.end(); };

        restore(table, deck);
        release(PlaceOfDeck);
        EXPECT_EQ(game.table().count(Store, StorePile) == table.count(Store, StorePile) + 1, listed(Move::deal()))
            << "round " << round;

        for (Place from = 0; from < PilePlaces; ++from) {
            for (Place to = 0; to < PlaceOfStore; ++to) {
                restore(table, deck);
                const int fromBefore = height(from);
                const int toBefore = height(to);
                release(from);
                release(to);
                const bool moved = from != to && height(from) == fromBefore - 1 && height(to) == toBefore + 1;
                ASSERT_EQ(moved, listed(Move{from, to})) << "round " << round << ": " << int(from) << " -> " << int(to);
                if (moved) {
                    ++movesSeen;
                    EXPECT_TRUE(sameCard(game.table().slot(areaOf(to), pileOf(to), toBefore),
                                         table.slot(areaOf(from), pileOf(from), fromBefore - 1)));
                }
                // Nothing else changed: a move is one card from one pile to another.
                for (Place other = 0; other < PilePlaces; ++other) {
                    if (other != from && other != to) {
                        EXPECT_EQ(height(other), table.count(areaOf(other), pileOf(other)));
                    }
                }
            }
        }
    }
    // The random positions must have offered moves of every kind to compare.
    EXPECT_GT(movesSeen, 300);
}

TEST_F(MoveGeneratorTest, ListsEachKindOfMoveOnALaidOutPosition)
{
    // The store's 2H onto the aces-row AH and onto the work-zone 3H; the
    // work zone's KD onto the AD below; the aces row's 2H back onto 3H; the
    // lone ace onto the empty aces-row piles; anything onto the empty W5.
    lay("A0=AH 2H; A1=AD; W0=3H; W1=AS; W2=KD; W5=; W3=AD; W4=QC; S=2H; deck=3");
    const std::vector<Move> moves = generated();
    const auto listed = [&](Move m) { return std::find(moves.begin(), moves.end(), m) != moves.end(); };
    EXPECT_TRUE(listed(Move::deal()));
    EXPECT_FALSE(listed({PlaceOfStore, aceRowPlace(1)})) << "AD is of another suit";
    EXPECT_TRUE(listed({PlaceOfStore, workZonePlace(0)}));
    EXPECT_TRUE(listed({PlaceOfStore, workZonePlace(5)}));
    EXPECT_TRUE(listed({aceRowPlace(0), workZonePlace(0)}));
    EXPECT_TRUE(listed({workZonePlace(2), workZonePlace(3)}));
    EXPECT_TRUE(listed({workZonePlace(1), aceRowPlace(2)}));
    EXPECT_TRUE(listed({aceRowPlace(1), aceRowPlace(7)}));
    EXPECT_FALSE(listed({workZonePlace(2), workZonePlace(1)})) << "a king goes only onto an ace of its suit";
    EXPECT_FALSE(listed({workZonePlace(4), aceRowPlace(3)})) << "only an ace starts an aces-row pile";
    EXPECT_FALSE(listed({workZonePlace(0), workZonePlace(0)}));
}

} // namespace
} // namespace kestrune::test
