// SPDX-License-Identifier: MIT
// The pile operations on a table laid out by hand.
#include "PositionBuilder.h"

#include "engine/GameTexts.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::test {
namespace {

class TableTest : public ::testing::Test {
protected:
    // Reads two-character cards with one separator between them, hence steps of 3: in "KS QS" the
    // cards start at 0 and 3. They are pushed in that order, so the last one ends on top.
    void push(std::int32_t area, std::int32_t pile, std::string_view cards)
    {
        for (std::size_t at = 0; at + 2 <= cards.size(); at += 3)
            table.pushCard(area, pile, card(cards.substr(at, 2)));
    }
    std::string pile(std::int32_t area, std::int32_t pile) const { return pileText(table, area, pile); }

    Table table;
    RecordingView view;
};

TEST_F(TableTest, PushFillsFromSlotZeroAndTakeEmptiesTheTop)
{
    push(WorkZone, 3, "KS");
    EXPECT_TRUE(table.slot(WorkZone, 3, 0).present);
    push(WorkZone, 3, "QS");
    EXPECT_TRUE(table.slot(WorkZone, 3, 1).present);
    EXPECT_EQ(pile(WorkZone, 3), "KS QS");

    // A taken card comes back with present cleared but its suit and rank kept; topCard only reads,
    // so its result is still present.
    const Card taken = table.takeTop(WorkZone, 3, view);
    EXPECT_TRUE(sameCard(taken, card("QS")));
    EXPECT_FALSE(taken.present);
    const Card top = table.topCard(WorkZone, 3, view);
    EXPECT_TRUE(sameCard(top, card("KS")));
    EXPECT_TRUE(top.present);
    EXPECT_EQ(pile(WorkZone, 3), "KS");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(TableTest, CardBelowTopNeedsTwoCards)
{
    // Starts as a card that is not in the pile, so that a write on failure would show.
    Card below = card("2D");
    EXPECT_FALSE(table.cardBelowTop(AceRow, 0, below));
    push(AceRow, 0, "AH");
    EXPECT_FALSE(table.cardBelowTop(AceRow, 0, below));
    EXPECT_TRUE(sameCard(below, card("2D"))) << "left unchanged";
    push(AceRow, 0, "2H 3H");
    ASSERT_TRUE(table.cardBelowTop(AceRow, 0, below));
    EXPECT_TRUE(sameCard(below, card("2H")));
}

TEST_F(TableTest, TopImageIndexIsTheFaceOrTheEmptyAcePlace)
{
    EXPECT_EQ(table.topImageIndex(AceRow, 4), 55);
    EXPECT_EQ(table.topImageIndex(WorkZone, 4), 55);
    // A face's index is suit times 13 plus rank, both from 0: AC is 0, KS is 3 * 13 + 12 = 51, and
    // TH is 2 * 13 + 9 = 35.
    push(AceRow, 4, "AC");
    EXPECT_EQ(table.topImageIndex(AceRow, 4), 0);
    push(AceRow, 4, "KS");
    EXPECT_EQ(table.topImageIndex(AceRow, 4), 51);
    push(Store, 0, "TH");
    EXPECT_EQ(table.topImageIndex(Store, 0), 2 * 13 + 9);
}

TEST_F(TableTest, EmptyPileMisuseIsReportedAndChangesNothing)
{
    // Fills the grid's first slot, which is what reads of an empty pile fall back to, with a card
    // the checks can recognise.
    push(AceRow, 0, "7D");
    push(WorkZone, 1, "5C");

    const Card top = table.topCard(WorkZone, 2, view);
    EXPECT_TRUE(sameCard(top, card("7D"))) << "a copy of the grid's first slot";
    const Card taken = table.takeTop(WorkZone, 2, view);
    EXPECT_TRUE(sameCard(taken, card("7D")));
    table.moveTop(WorkZone, 2, WorkZone, 1, view);

    // One message from each of the three calls above, moveTop included: it reports once, not once
    // for each end of the move.
    const std::vector<std::string> bad(3, std::string(texts::badTakeText));
    EXPECT_EQ(view.messages, bad);
    EXPECT_EQ(pile(AceRow, 0), "7D");
    EXPECT_EQ(pile(WorkZone, 1), "5C");
    EXPECT_FALSE(table.hasCards(WorkZone, 2));
}

TEST_F(TableTest, MoveTopCarriesTheTopCardOnly)
{
    push(WorkZone, 0, "9H 8H");
    push(AceRow, 2, "AS");
    table.moveTop(WorkZone, 0, AceRow, 2, view);
    EXPECT_EQ(pile(WorkZone, 0), "9H");
    EXPECT_EQ(pile(AceRow, 2), "AS 8H");
}

TEST_F(TableTest, DealFromAnEmptyDeckDoesNothingSilently)
{
    Deck deck;
    deck.build();
    deck.clear();
    push(Store, 0, "4C");
    table.dealFromDeck(Store, 0, deck, view);
    EXPECT_EQ(pile(Store, 0), "4C");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(TableTest, DealFromDeckTakesTheNextRecord)
{
    Deck deck;
    deck.build();
    table.dealFromDeck(Store, 0, deck, view);
    table.dealFromDeck(Store, 0, deck, view);
    // The deck is not shuffled here, so the cards come in the order build() lays them.
    EXPECT_EQ(pile(Store, 0), "AC 2C");
    EXPECT_EQ(deck.count(), 102);
}

TEST_F(TableTest, AFullPileTakesNothing)
{
    // Equal cards fill the pile and a different one follows, so that overwriting the top slot
    // would show as well as a wrong count.
    for (int i = 0; i < Table::Slots; ++i)
        push(WorkZone, 0, "2C");
    push(WorkZone, 0, "3C");
    EXPECT_EQ(table.count(WorkZone, 0), Table::Slots);
    EXPECT_TRUE(sameCard(table.topCard(WorkZone, 0, view), card("2C")));
}

TEST_F(TableTest, ClearEmptiesEveryAreaOfTheGrid)
{
    push(AceRow, 7, "AD");
    push(20, 12, "QH");
    table.clear();
    EXPECT_FALSE(table.hasCards(AceRow, 7));
    EXPECT_FALSE(table.hasCards(20, 12));
    // Clearing only marks the slot as empty; 11 is the queen, with the ace as 0.
    EXPECT_EQ(table.slot(20, 12, 0).rank, 11) << "suit and rank stay";
}

} // namespace
} // namespace kestrune::test
