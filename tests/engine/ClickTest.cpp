// SPDX-License-Identifier: MIT
// What a release on the table does, state by state, and where the table answers.
#include "PositionBuilder.h"

#include "support/ClickBoundaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune::test {
namespace {

// Plays releases straight into the game, without a window, and checks the position, the held card
// and what the view was told. Each ClickCase is laid out and its releases played in turn; the
// view's events are forgotten before each one, so those of the last remain. HitTest names the
// place that answers at a given point, and HeldCardTest follows a held card through deals and the
// end of a game.
constexpr const char* deckHint = "status 0 Ход возможен, в колоде есть карты...";

struct ClickCase {
    const char* name;
    // Piles as "W0=5H", bottom card first, each card a rank and a suit; "deck=3" is a number of
    // cards. What is not named is empty.
    const char* position;
    // Releases in order: "W3", "A0" (a pile), "S" (the store), "D" (the deck),
    // "miss", or "right W3" / "middle W3".
    std::vector<std::string> releases;
    // Names just the piles of interest: EmptyDeckDoesNothing lists S alone although W0 still has
    // its king.
    const char* after;
    // The card, then its area and pile, or "-" for none. Area 0 is the ace row, 1 the work zone
    // and 2 the store, so "2D 0.6" was picked up from A6.
    const char* held;
    // The events of the last release only.
    std::vector<std::string> events;
};

class ClickTest : public GameFixture, public ::testing::WithParamInterface<ClickCase> {
protected:
    void release(const std::string& what)
    {
        MouseButton button = MouseButton::Left;
        std::string where = what;
        // rfind from position 0 can match only at the start, which makes it a prefix test. substr
        // then skips the prefix with its space, 6 characters here and 7 for "middle ".
        if (what.rfind("right ", 0) == 0) {
            button = MouseButton::Right;
            where = what.substr(6);
        } else if (what.rfind("middle ", 0) == 0) {
            button = MouseButton::Middle;
            where = what.substr(7);
        }
        // The three special names are tried first; anything else must be a pile name such as "W3".
        if (where == "D")
            click(730, 60, button);
        else if (where == "S")
            click(730, 170, button);
        else if (where == "miss")
            click(650, 60, button);
        else
            clickPile(pileName(where).first, pileName(where).second, button);
    }
};

TEST_P(ClickTest, ActsAndShowsInOrder)
{
    const ClickCase& c = GetParam();
    lay(c.position);
    for (std::size_t i = 0; i < c.releases.size(); ++i) {
        // Forgetting before the release, not after it, keeps the last release's events for the
        // check.
        view.forget();
        release(c.releases[i]);
    }
    expectPosition(c.after);
    EXPECT_EQ(held(), c.held);
    // The whole list is compared, so the order counts: a redraw has to come before the hint.
    EXPECT_EQ(view.events, c.events);
}

// One case per row of the state table, and the turns that matter.
const ClickCase clickCases[] = {
    {"RightButtonOnlyRedraws", "W0=5H; W1=6H; deck=3", {"W0", "right W1"}, "W0=5H; W1=6H", "5H 1.0", {"redraw"}},
    {"RightButtonOnTheDeckDealsNothing", "S=5H; deck=3", {"right D"}, "S=5H; deck=3", "-", {"redraw"}},
    {"EmptyDeckDoesNothing", "S=5H; W0=KC", {"W0", "D"}, "S=5H", "KC 1.0", {}},
    {"DealWithCardsLeftSearchesNothing", "S=5H; deck=3", {"D"}, "deck=2", "-", {"redraw"}},
    {"DealOfTheLastCardSearches", "W0=KC; deck=1", {"D"}, "deck=0", "-",
     {"redraw", "status 0 Ход возможен, 11 пустых мест  в рабочей зоне..."}},
    {"EmptyStoreDoesNothing", "W0=KC; deck=3", {"W0", "S"}, "W0=KC", "KC 1.0", {}},
    {"StorePickUpReplacesTheHeldCard", "W0=KC; S=4D; deck=3", {"W0", "S"}, "S=4D", "4D 2.0", {}},
    {"StorePickUpWithTheDeckEmptySearches", "W0=KC; S=4D", {"S"}, "S=4D", "4D 2.0",
     {"status 0 Ход возможен, 11 пустых мест  в рабочей зоне..."}},
    {"MissKeepsTheHeldCard", "W0=KC; deck=3", {"W0", "miss"}, "W0=KC", "KC 1.0", {}},
    {"PickUpShowsNothing", "W4=9S; deck=3", {"W4"}, "W4=9S", "9S 1.4", {}},
    {"PickUpFromTheAceRow", "A6=AD 2D; deck=3", {"A6"}, "A6=AD 2D", "2D 0.6", {}},
    {"EmptyPileWithNothingHeld", "deck=3", {"W4"}, "W4=", "-", {}},
    {"EmptyAceRowPileWithNothingHeld", "deck=3", {"A4"}, "A4=", "-", {}},
    {"AceOntoEmptyAceRow", "W2=AS; deck=3", {"W2", "A0"}, "W2=; A0=AS", "-", {"redraw", deckHint}},
    {"NonAceOntoEmptyAceRowIsRefusedWithAMessage", "W2=2S; deck=3", {"W2", "A0"}, "W2=2S; A0=", "-",
     {"message Начальной картой должен быть ТУЗ..."}},
    {"NextRankOntoAceRow", "A1=AH 2H; S=3H; deck=3", {"S", "A1"}, "A1=AH 2H 3H; S=", "-", {"redraw", deckHint}},
    {"QueenOntoJackInTheAceRow", "A1=JS; W0=QS; deck=3", {"W0", "A1"}, "A1=JS QS; W0=", "-", {"redraw", deckHint}},
    {"WrongSuitOntoAceRowOnlyDrops", "A1=AH 2H; W0=3D; deck=3", {"W0", "A1"}, "A1=AH 2H; W0=3D", "-", {}},
    {"AceOntoAceRowWithCardsOnlyDrops", "A1=AH; W0=AD; deck=3", {"W0", "A1"}, "A1=AH; W0=AD", "-", {}},
    {"NothingGoesAboveTheKing", "A1=KH; W0=AH; deck=3", {"W0", "A1"}, "A1=KH; W0=AH", "-", {}},
    {"AnyCardOntoEmptyWorkZone", "A3=AC 2C; deck=3", {"A3", "W11"}, "A3=AC; W11=2C", "-", {"redraw", deckHint}},
    {"StoreCardOntoEmptyWorkZone", "S=QD; deck=3", {"S", "W7"}, "S=; W7=QD", "-", {"redraw", deckHint}},
    {"OneLowerInSuitOntoWorkZone", "W0=8C; W5=9C; deck=3", {"W0", "W5"}, "W0=; W5=9C 8C", "-", {"redraw", deckHint}},
    {"QueenOntoKingInTheWorkZone", "W0=QS; W5=KS; deck=3", {"W0", "W5"}, "W0=; W5=KS QS", "-", {"redraw", deckHint}},
    {"KingOntoAceOfItsSuit", "W0=KH; W5=AH; deck=3", {"W0", "W5"}, "W0=; W5=AH KH", "-", {"redraw", deckHint}},
    {"KingNotOntoAceOfAnotherSuit", "W0=KH; W5=AD; deck=3", {"W0", "W5"}, "W0=KH; W5=AD", "-", {"redraw", deckHint}},
    {"OneHigherOntoWorkZoneIsRefused", "W0=9C; W5=8C; deck=3", {"W0", "W5"}, "W0=9C; W5=8C", "-", {"redraw", deckHint}},
    {"SamePileTwiceInTheWorkZone", "W3=5S 4S; deck=3", {"W3", "W3"}, "W3=5S 4S", "-", {"redraw", deckHint}},
    {"SamePileTwiceInTheAceRow", "A3=AS 2S; deck=3", {"A3", "A3"}, "A3=AS 2S", "-", {}},
    {"AceRowCardBackToTheWorkZone", "A3=AS 2S; W9=3S; deck=3", {"A3", "W9"}, "A3=AS; W9=3S 2S", "-", {"redraw", deckHint}},
    {"AceRowToAceRow", "A3=AS; deck=3", {"A3", "A5"}, "A3=; A5=AS", "-", {"redraw", deckHint}},
    {"MiddleButtonActsAsLeft", "W0=8C; W5=9C; deck=3", {"middle W0", "middle W5"}, "W0=; W5=9C 8C", "-", {"redraw", deckHint}},
};

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StateTable, ClickTest, ::testing::ValuesIn(clickCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Every pile holds a card of its own, so what a release picks up (or deals)
// tells which place answered.
class HitTest : public GameFixture {
protected:
    std::string placeAt(std::int32_t x, std::int32_t y)
    {
        game.newDeal(); // drops what the last point picked up
        lay("deck=5; S=KD");
        // The card's rank follows the pile number: ace-row pile 3 gets "4C".
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            setPile(AceRow, pile, std::string(1, "A23456789"[pile]) + "C");
        // In the same way work pile 9 gets "TH", the ten of hearts.
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            setPile(WorkZone, pile, std::string(1, "A23456789TJQ"[pile]) + "H");

        click(x, y);
        const Selection& s = game.selection();
        // The deck is asked first. A deal leaves nothing held, so it would otherwise be taken for
        // a miss.
        if (game.deck().count() != 5)
            return "deck";
        if (!s.held())
            return "miss";
        // The store is a single pile and goes without a number; the others give names such as "A3"
        // or "W10".
        return s.area == Store ? "store" : (s.area == AceRow ? "A" : "W") + std::to_string(s.pile);
    }
};

TEST_F(HitTest, RegionAndRectangleBoundaries)
{
    for (const support::ClickBoundary& point : support::clickBoundaries)
        EXPECT_EQ(placeAt(point.x, point.y), point.place) << "at " << point.x << ", " << point.y;
}

class HeldCardTest : public GameFixture {};

// A card held from the store is covered by the next card dealt onto it; it
// must not be the card that a later move carries off.
TEST_F(HeldCardTest, DealOntoAHeldStoreCardDropsIt)
{
    lay("S=QH; deck=3");
    clickStore();
    // Area 2, pile 0: the queen is held but still lies in the store.
    ASSERT_EQ(held(), "QH 2.0");
    clickDeck();
    EXPECT_EQ(held(), "-");
    // W0 is empty, so a card still held would be laid there.
    clickPile(WorkZone, 0);
    EXPECT_EQ(pile(WorkZone, 0), "") << "nothing was held, so nothing moves";
    // The queen and the card dealt onto it are both still in the store.
    EXPECT_EQ(game.table().count(Store, 0), 2);
}

TEST_F(HeldCardTest, DealKeepsACardHeldFromAnotherPile)
{
    lay("W3=QH; S=2C; deck=3");
    clickPile(WorkZone, 3);
    clickDeck();
    // The deal went to the store and left W3 alone, so the queen is still the top card of its pile
    // and stays held.
    EXPECT_EQ(held(), "QH 1.3");
}

TEST_F(HeldCardTest, NothingIsHeldAfterAMoveThatEndedTheGame)
{
    // The last move: the king of spades completes the row, nothing is left.
    lay("A0=KH; A1=KD; A2=KC; A3=QS; A4=KH; A5=KD; A6=KC; A7=KS; W0=KS");
    // Picks up the king of spades, the last card outside the ace row.
    clickPile(WorkZone, 0);
    // Pile 3 ends in the queen of spades, so the king completes it and with it the row.
    clickPile(AceRow, 3);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Поздравляем !!! Пасьянс успешно сошелся!"});
    EXPECT_EQ(held(), "-");
    // A full deck of 104, less 12 cards for the work zone and one for the store.
    EXPECT_EQ(game.deck().count(), 91) << "a new deal is on the table";
    clickPile(WorkZone, 0);
    // The text is like "QH 1.0"; dropping three characters leaves the area and pile, as the new
    // deal's card is not known here.
    EXPECT_EQ(held().substr(3), "1.0") << "the next release picks up";
}

} // namespace
} // namespace kestrune::test
