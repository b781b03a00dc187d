// SPDX-License-Identifier: MIT
// The generator, the deck's build order, its shuffle and its draw.
#include "PositionBuilder.h"

#include "engine/Deck.h"
#include "engine/GameTexts.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kestrune::test {
namespace {

// Writes the records from index `from` to index `to`, both included, as two-character notations
// with a blank between them. It does not look at whether a card has been drawn, so the result
// shows the deck's order and not what is left to deal.
std::string records(const Deck& deck, int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i) {
        const auto letters = cardNotation(deck[i]);
        text += (text.empty() ? "" : " ") + std::string(letters.data(), 2);
    }
    return text;
}

// Counts every record, drawn or not, by suit and rank: 104 records must give 52 pairs, each seen
// twice. The size is asserted first because a pair that is missing altogether never enters the
// map, and the loop after it would not notice.
void expectTwoOfEach(const Deck& deck)
{
    std::map<std::pair<int, int>, int> seen;
    for (const Card& c : deck.cards())
        ++seen[{c.suit, c.rank}];
    ASSERT_EQ(seen.size(), 52u);
    for (const auto& [pair, count] : seen)
        EXPECT_EQ(count, 2) << "suit " << pair.first << " rank " << pair.second;
}

TEST(RandomTest, ReferenceValuesAfterSeedZero)
{
    Random random;
    random.seedRandom(0);
    // Seeding already takes one step, 0 * 22695477 + 1 = 1, so the state is not the seed itself.
    EXPECT_EQ(random.state(), 1u);
    EXPECT_EQ(random.nextRandom(), 346);
    EXPECT_EQ(random.nextRandom(), 13854878);
    EXPECT_EQ(random.nextRandom(), 1621890440);
}

TEST(RandomTest, SeedStepRunsInThirtyTwoBits)
{
    Random random;
    random.seedRandom(0xFFFFFFFFu);
    // (2^32 - 1) * 22695477 + 1 wraps within 32 bits; the high half stays 0.
    EXPECT_EQ(random.state(), 4272271820u);
}

// From this seed the first three states have their top bit set: unmasked,
// each result would be negative.
TEST(RandomTest, ResultsDropTheTopBitOfTheState)
{
    Random random;
    random.seedRandom(1234567);
    EXPECT_EQ(random.nextRandom(), 1757896367);
    EXPECT_EQ(random.nextRandom(), 1333416972);
    EXPECT_EQ(random.nextRandom(), 1904991370);
}

// Two packs, each clubs, diamonds, hearts, spades from the ace to the king.
constexpr const char* buildOrder =
    "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD "
    "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS "
    "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD "
    "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS";

TEST(DeckTest, BuildOrderIsPackSuitRank)
{
    Deck deck;
    deck.build();
    EXPECT_EQ(records(deck, 0, Deck::Size - 1), buildOrder);
    EXPECT_EQ(deck.count(), 104);
}

TEST(DeckTest, DrawsInIndexOrderUntilEmpty)
{
    RecordingView view;
    Deck deck;
    deck.build();
    std::string drawnOrder;
    for (int i = 0; i < Deck::Size; ++i) {
        ASSERT_TRUE(deck.hasCards());
        const Card drawn = deck.draw(view);
        EXPECT_FALSE(drawn.present);
        const auto letters = cardNotation(drawn);
        drawnOrder += (drawnOrder.empty() ? "" : " ") + std::string(letters.data(), 2);
    }
    EXPECT_EQ(drawnOrder, buildOrder);
    EXPECT_FALSE(deck.hasCards());
    EXPECT_TRUE(view.messages.empty());
}

// A card from an ordinary draw also comes back with `present` false, so the returned record does
// not tell a caller that the deck was empty. The message does, or `hasCards` asked beforehand.
TEST(DeckTest, DrawFromEmptyDeckReportsAndReturnsRecordZero)
{
    RecordingView view;
    Deck deck;
    deck.build();
    deck.clear();
    const Card drawn = deck.draw(view);
    EXPECT_EQ(view.messages, std::vector<std::string>{std::string(texts::emptyDeckText)});
    EXPECT_TRUE(sameCard(drawn, deck[0]));
    EXPECT_FALSE(drawn.present);
    EXPECT_FALSE(deck.hasCards());
}

TEST(DeckTest, ShuffleMakesEveryCardPresentAgain)
{
    RecordingView view;
    Random random;
    random.seedRandom(7);
    Deck deck;
    deck.build();
    // Each round starts from a full deck, left by `build` or by the previous shuffle, so the draws
    // do not add up: the last round takes all 104 cards and empties it.
    for (int drawn : {0, 13, 104}) {
        for (int i = 0; i < drawn; ++i)
            deck.draw(view);
        deck.shuffle(random);
        EXPECT_EQ(deck.count(), 104) << "after drawing " << drawn;
    }
}

// Seed 1000000000 from the build order, then again from the order it left.
TEST(DeckTest, WorkedExampleShufflesChainFromThePreviousOrder)
{
    Random random;
    Deck deck;
    deck.build();
    random.seedRandom(1000000000);
    deck.shuffle(random);
    // The first twelve records are the work zone of the first deal in DealTest and the thirteenth
    // is its store card, so a change to the shuffle shows in both tests.
    EXPECT_EQ(records(deck, 0, 12), "AH JS 3S TS 3C QC 2H QD TH 6C 4S 3D 2H");
    EXPECT_EQ(records(deck, 103, 103), "TH");

    // The same seed puts the generator back where it was, so only the starting order differs. A
    // `build` at this point would give the first result again.
    random.seedRandom(1000000000);
    deck.shuffle(random);
    EXPECT_EQ(records(deck, 0, 12), "QS JS 7D 2S 3S 3D 7S 5H 5D QC QD JD KC");
}

TEST(DeckTest, EveryPairStaysTwiceThroughShufflesAndDraws)
{
    RecordingView view;
    Random random;
    Deck deck;
    deck.build();
    // The deck is never rebuilt between rounds, so a card lost or doubled by one shuffle is
    // carried into the next. The draws run from 0 to 29 and start over: seed 31 draws one card.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        random.seedRandom(seed * 7919u);
        deck.shuffle(random);
        for (std::uint32_t i = 0; i < seed % 30; ++i)
            deck.draw(view);
        expectTwoOfEach(deck);
    }
}

} // namespace
} // namespace kestrune::test
