// SPDX-License-Identifier: MIT
// The move finder's order of checks and its exact texts.
#include "PositionBuilder.h"

#include "engine/MoveFinder.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrune::test {
namespace {

// Put into both panels before a search. A case that expects it back checks that the finder wrote
// nothing there, which an empty text could not tell apart from a panel that was cleared.
constexpr const char* untouched = "(untouched)";

// One position in the notation of `lay`, with the finder's result and the text each panel must
// hold afterwards.
struct FinderCase {
    const char* name;
    const char* position;
    // The result and the texts are separate matters. A pair whose card has nothing beneath it is
    // found without a word, and with deck, store and work zone all empty the answer is false,
    // again without a word.
    bool found;
    const char* panel0;
    // Takes the warning about a pair that could go to and fro without end. A later warning
    // replaces an earlier one, but neither a move found afterwards nor the verdict that there is
    // none clears it.
    const char* panel1;
};

class MoveFinderTest : public GameFixture, public ::testing::WithParamInterface<FinderCase> {};

// The search counts fewer moves than the releases allow. MoveGeneratorTest lists a king going onto
// an ace of its suit, while the cases here expect the finder to pass over both a store king and a
// work-zone king with such an ace.
TEST_P(MoveFinderTest, FindsTheFirstMoveInOrder)
{
    const FinderCase& c = GetParam();
    lay(c.position);
    // This has to follow `lay`, so that whatever the panels hold at the end comes from the search
    // alone.
    view.panels = {untouched, untouched};
    EXPECT_EQ(findMove(game.table(), game.deck(), view), c.found);
    EXPECT_EQ(view.panels[0], c.panel0);
    EXPECT_EQ(view.panels[1], c.panel1);
    EXPECT_TRUE(view.messages.empty());
}

// Twelve work-zone cards that pair with nothing and fit no ace, for the
// cases that must get past the count of empty places; a case names the piles
// it changes after it.
#define FULL(rest) "W0=3C; W1=5C; W2=7C; W3=9C; W4=JC; W5=KC; W6=3D; W7=5D; W8=7D; W9=9D; W10=JD; W11=KD; " rest

// The cases follow the finder's steps: deck, empty places, store ace to an empty aces-row pile,
// store to aces row, store to work zone, work zone to aces row, work-zone pairs. Where two steps
// apply, the text shows which came first: a store 3D that fits both the 2D on A5 and the 4D on W0
// reports the aces row. For pairs, the card under W1's top decides. KS under QS, paired with JS,
// is a move; KD there, or KS when the other card is KS too, only warns, and the search goes on.
const FinderCase finderCases[] = {
    {"DeckWithCardsComesFirst", "deck=1", true, "Ход возможен, в колоде есть карты...", untouched},
    {"NothingAnywhereIsNoMoveAndSilent", "A0=KS", false, untouched, untouched},
    {"OneEmptyPlace", FULL("W3=; S=KH"), true, "Ход возможен, 1 пустое место  в рабочей зоне...", untouched},
    {"TwoEmptyPlaces", "W0=2C; W1=4C; W2=6C; W3=8C; W4=TC; W5=QC; W6=2D; W7=4D; W8=6D; W9=8D", true,
     "Ход возможен, 2 пустых места  в рабочей зоне...", untouched},
    {"FourEmptyPlaces", "W0=2C; W1=4C; W2=6C; W3=8C; W4=TC; W5=QC; W6=2D; W7=4D", true,
     "Ход возможен, 4 пустых места  в рабочей зоне...", untouched},
    {"FiveEmptyPlaces", "W0=2C; W1=4C; W2=6C; W3=8C; W4=TC; W5=QC; W6=2D", true,
     "Ход возможен, 5 пустых места  в рабочей зоне...", untouched},
    {"SixEmptyPlaces", "W0=2C; W1=4C; W2=6C; W3=8C; W4=TC; W5=QC", true,
     "Ход возможен, 6 пустых мест  в рабочей зоне...", untouched},
    {"ElevenEmptyPlaces", "W11=QD", true, "Ход возможен, 11 пустых мест  в рабочей зоне...", untouched},
    // All twelve empty with cards on the store: any store card has somewhere to go.
    {"TwelveEmptyPlacesWithAStoreCard", "S=9H", true, "Ход возможен, 12 пустых мест  в рабочей зоне...", untouched},
    {"StoreAceForAnEmptyAceRowPile", FULL("S=AH"), true, "Ход возможен, последний туз в колоде...", untouched},
    {"StoreAceBeatsAWorkZoneTwoOfItsSuit", FULL("W0=2H; S=AH"), true, "Ход возможен, последний туз в колоде...", untouched},
    {"StoreAceWithTheAceRowFullIsJudgedByTheLaterSteps",
     FULL("A0=AS; A1=AS; A2=AD; A3=AD; A4=AC; A5=AC; A6=AH; A7=KH; W0=2H; S=AH"), true,
     "Ход возможен со склада в рабочую зону...", untouched},
    {"StoreOntoTheAceRow", FULL("A5=AD 2D; S=3D"), true, "Ход возможен, со склада в тузы...", untouched},
    {"StoreFittingBothRowsPrefersTheAceRow", FULL("A5=AD 2D; W0=4D; S=3D"), true, "Ход возможен, со склада в тузы...",
     untouched},
    {"StoreOntoTheWorkZone", FULL("S=TC"), true, "Ход возможен со склада в рабочую зону...", untouched},
    {"StoreKingOntoAWorkZoneAceIsNoMoveForTheSearch", FULL("W0=AS; A0=AC; A1=AD; A2=AH; A3=AS; A4=KC; A5=KD; A6=KH; A7=KS; S=KS"),
     false, "Ход невозможен...", untouched},
    {"WorkZoneOntoTheAceRow", FULL("A2=AC 2C 3C; W5=4C; S=KS"), true, "Ход возможен с рабочей зоны на тузы...", untouched},
    {"EmptyStoreGoesOnToTheWorkZone", FULL("A2=AC 2C 3C; W5=4C"), true, "Ход возможен с рабочей зоны на тузы...", untouched},
    // A work-zone ace may always start an empty aces-row pile.
    {"WorkZoneAceForAnEmptyAceRowPile", FULL("W9=AD; S=KS"), true, "Ход возможен с рабочей зоны на тузы...", untouched},
    {"WorkZoneAceWithTheAceRowFullIsNoMove",
     FULL("A0=KC; A1=KD; A2=KH; A3=KS; A4=KC; A5=KD; A6=KH; A7=KS; W9=AD; S=KS"), false, "Ход невозможен...", untouched},
    {"PairWithASingleCardBelowIsSilent", FULL("W1=5C; W7=4C; S=KS"), true, untouched, untouched},
    {"PairWithTheNextCardOfTheSuitBelow", FULL("W1=KS QS; W7=JS; S=KH"), true,
     "Ход возможен в рабочей зоне: Дама  П <-> Валет  П", untouched},
    {"PairUnderWhichLiesAnotherSuitWarns", FULL("W1=KD QS; W7=JS; S=KH"), false, "Ход невозможен...",
     "Ход : Дама  П <-> Валет  П бесконечен..."},
    {"PairUnderWhichLiesTheTwinWarns", FULL("W1=KS QS; W7=KS; S=KH"), false, "Ход невозможен...",
     "Ход : Дама  П <-> Король  П бесконечен..."},
    {"WarningStaysWhenALaterPairIsAMove", FULL("W1=KD QS; W7=JS; W2=9H 8H; W9=7H; S=KC"), true,
     "Ход возможен в рабочей зоне: 8  Ч <-> 7  Ч", "Ход : Дама  П <-> Валет  П бесконечен..."},
    {"LastWarningOfASearchStays", FULL("W1=KD QS; W7=JS; W2=TC 8H; W9=7H; S=KC"), false, "Ход невозможен...",
     "Ход : 8  Ч <-> 7  Ч бесконечен..."},
    {"KingAndAceOfOneSuitAreNoPair", FULL("W1=2C KH; W7=AH; A0=KC; A1=KD; A2=KH; A3=KS; A4=KC; A5=KD; A6=KH; A7=KS; S=KS"),
     false, "Ход невозможен...", untouched},
};

// The case names become test names, so GoogleTest needs them unique and made of letters and digits
// without blanks.
INSTANTIATE_TEST_SUITE_P(Steps, MoveFinderTest, ::testing::ValuesIn(finderCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Here the deck is empty, the work zone is full and 9S fits nowhere, so the search passes the
// store's steps and stops at W0's 3C, which fits the 2C on A2.
TEST_F(GameFixture, FindMoveChangesNothing)
{
    lay(FULL("W1=KD QS; W7=JS; A2=AC 2C; S=9S"));
    // Both are copies, since `findMove` is handed the game's own table and deck; references would
    // compare those with themselves.
    const Table before = game.table();
    const Deck deckBefore = game.deck();
    findMove(game.table(), game.deck(), view);
    for (std::int32_t area = 0; area < 3; ++area)
        for (std::int32_t pileNumber = 0; pileNumber < Table::PilesPerArea; ++pileNumber)
            EXPECT_EQ(pileText(game.table(), area, pileNumber), pileText(before, area, pileNumber));
    EXPECT_EQ(game.deck().cards(), deckBefore.cards());
}

// One blank joins the two parts and the suit text brings a second of its own, hence two blanks in
// "Дама  П". A rank or suit out of range adds an empty text: rank 13 with suit 0 leaves "  T",
// rank 0 with suit 4 leaves "Туз " with a single blank, and -1 for both leaves just the joining
// one.
TEST(CardNameTest, RankWordBlankSuitText)
{
    struct Case {
        std::int32_t rank, suit;
        const char* name;
    };
    // Ranks count from 0 for the ace, so 9 is the ten and 12 the king; suits 0 to 3 are clubs,
    // diamonds, hearts and spades.
    const Case cases[] = {
        {11, 3, "Дама  П"}, {0, 0, "Туз  T"}, {9, 1, "10  Б"}, {12, 2, "Король  Ч"}, {10, 0, "Валет  T"},
        {1, 2, "2  Ч"}, {13, 0, "  T"}, {0, 4, "Туз "}, {-1, -1, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardName(c.rank, c.suit).view(), c.name) << c.rank << ", " << c.suit;
    // The clubs letter is the Latin T, one byte, not the two-byte Cyrillic one.
    EXPECT_EQ(cardName(0, 0).view().substr(std::string_view("Туз  ").size()), "T");
}

} // namespace
} // namespace kestrune::test
