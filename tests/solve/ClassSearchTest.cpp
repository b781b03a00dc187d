// SPDX-License-Identifier: MIT
// The fact the class search stands on (every move but a deal and a move of
// the store's top card can be undone at once), and the class search's
// verdicts against the plain search's: on positions laid out pile by pile,
// on random endgames and on late positions of real deals.
#include "ClassSearch.h"
#include "CompactLayout.h"
#include "Deals.h"
#include "Decide.h"
#include "ExhaustiveSearch.h"
#include "LatePosition.h"
#include "ScriptGame.h"
#include "Search.h"
#include "StoreCheck.h"
#include "VerdictText.h"

#include "engine/MoveGenerator.h"
#include "engine/Rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kestrune::solve::test {
namespace {

constexpr std::size_t TestMemory = std::size_t{64} << 20;
// A class keeps its members' tables: more room than the plain search's fingerprints.
constexpr std::size_t ClassMemory = std::size_t{256} << 20;

// Every pile's cards bottom to top, the store's and the cards dealt: equal
// exactly for equal positions.
std::string pilesOf(const CompactPosition& position)
{
    std::string text;
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
        const int height = position.height(AceRow, pile);
        text += "A" + std::to_string(pile) + "=" + (height > 0 ? std::to_string(position.topCard(AceRow, pile).suit) : "") + ":" +
                std::to_string(height) + " ";
    }
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        text += "W" + std::to_string(pile) + "=";
        for (int i = 0; i < position.height(WorkZone, pile); ++i)
            text += std::to_string(imageIndex(position.workCardAt(pile, i))) + ",";
        text += " ";
    }
    const CompactState& state = position.state();
    return text + "S=" + std::to_string(state.store[0]) + "/" + std::to_string(state.store[1]) + " D=" + std::to_string(state.fed);
}

std::optional<Card> topOf(const CompactPosition& position, Place place)
{
    if (!position.hasCards(areaOf(place), pileOf(place)))
        return std::nullopt;
    return position.topCard(areaOf(place), pileOf(place));
}

// The moves the rules allow from a position, by moveAllowed itself: every
// top card of a pile onto every other pile of the two rows that accepts it.
std::vector<Move> movesByTheRules(const CompactPosition& position)
{
    std::vector<Move> moves;
    for (Place from = 0; from <= PlaceOfStore; ++from) {
        const std::optional<Card> held = topOf(position, from);
        if (!held)
            continue;
        for (Place to = 0; to < PlaceOfStore; ++to)
            if (to != from && moveAllowed(*held, areaOf(to), topOf(position, to)))
                moves.push_back({from, to});
    }
    return moves;
}

// The fact itself, on one position: each legal move but a deal and a move
// of the store's top card is followed by a legal move back to where it began.
void expectEveryTableMoveUndone(const DealCards& deal, const CompactState& state, const std::string& where)
{
    const CompactPosition position(deal, state);
    const std::string before = pilesOf(position);
    for (const Move move : movesByTheRules(position)) {
        if (move.from == PlaceOfStore)
            continue;
        CompactPosition after(deal, state);
        const Card moved = *topOf(after, move.from);
        after.play(move);
        // Back where it came from, by the rules' own judgement of the target.
        ASSERT_TRUE(moveAllowed(moved, areaOf(move.from), topOf(after, move.from)))
            << where << ": " << int{move.from} << " -> " << int{move.to} << " cannot go back";
        after.play({move.to, move.from});
        ASSERT_EQ(pilesOf(after), before) << where << ": " << int{move.from} << " -> " << int{move.to};
    }
}

struct LaidCase {
    const char* name;
    const char* position;
};

// Positions a game can reach: work-zone piles are runs down in suit (a king
// on an ace of its suit included), aces-row piles runs from the ace.
const LaidCase reachableCases[] = {
    {"SeveralEmptyPlaces", "A0=C3; A1=H1; W0=KS QS JS; W1=TD 9D; W2=5H; W5=KH AH KH QH; S=2H 7C; D=8C"},
    {"BothCopiesOfACardInPlay", "A0=D4; A1=D2; W0=3D; W1=6D 5D; W2=6D 5D 4D; W3=QC; W4=QC; W5=KC; W6=KC; W7=8S; W8=8S; W9=7S; W10=2C; W11=2C"},
    {"CardsBackFromTheAcesRow", "A0=S6; A1=S5; A2=H13; A3=C1; W0=6S; W1=7S; W2=KH; W3=2C; W4=AC"},
    {"AKingOnItsAceAndTheRunGoingOn", "A0=C13; W0=AD KD QD JD; W1=2D; W2=AD; W3=QD; W4=KD"},
    {"EveryPlaceTaken", "A0=H12; A1=H12; W0=KH; W1=KH; W2=AS; W3=AS; W4=2S; W5=2S; W6=3C; W7=3C; W8=4C; W9=4C; W10=5C; W11=5C"},
    {"EmptyTableButTheAcesRow", "A0=C13; A1=D12; A2=S1"},
};

class UndoTest : public ::testing::TestWithParam<LaidCase> {};

TEST_P(UndoTest, EveryTableMoveCanBeUndoneAtOnce)
{
    const Layout layout = layCompact(GetParam().position);
    expectEveryTableMoveUndone(layout.deal, layout.state, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Positions, UndoTest, ::testing::ValuesIn(reachableCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Along random games of real deals, every position on the way: whatever
// the moves left there, both copies of cards, cards taken back.
TEST(UndoTest, EveryTableMoveCanBeUndoneAlongRandomGames)
{
    std::mt19937 dice(7);
    int tried = 0;
    int tableMoves = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000040; ++clock) {
        const Problem problem = dealOfClock(clock);
        CompactPosition position(problem.deal, problem.start);
        for (int step = 0; step < 400; ++step) {
            expectEveryTableMoveUndone(problem.deal, position.state(), "clock " + std::to_string(clock) + " step " + std::to_string(step));
            if (::testing::Test::HasFatalFailure())
                return;
            ++tried;
            std::vector<Move> moves;
            forEachMove(position, [&](Move move) { moves.push_back(move); });
            if (moves.empty())
                break;
            // Deals seldom, so that the table fills and empties again.
            const Move move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(dice)];
            if (move.isDeal() && moves.size() > 1 && dice() % 4 != 0)
                continue;
            tableMoves += move.isDeal() || move.from == PlaceOfStore ? 0 : 1;
            position.play(move);
        }
    }
    EXPECT_GT(tried, 5000);
    EXPECT_GT(tableMoves, 1000);
}

// The plain search: every legal move, every position told apart by its
// piles in order. The exhaustive search of the second check must say the same.
Verdict plainVerdict(const Layout& layout, Budget budget)
{
    static Search plain(TestMemory, {false, false});
    static ExhaustiveSearch exhaustive(TestMemory, false);
    const Verdict verdict = plain.run(layout.deal, layout.state, budget).verdict;
    const Verdict second = exhaustive.run(layout.deal, layout.state, budget).verdict;
    if (!isUnknown(verdict) && !isUnknown(second)) {
        EXPECT_EQ(second, verdict);
    }
    return verdict;
}

ClassResult classSearch(const DealCards& deal, const CompactState& state, Budget budget)
{
    static ClassSearch search(ClassMemory);
    return search.run(deal, state, budget);
}

// The class search and the plain search that leave the states whose store
// cannot be emptied must say what the class search without it says
// wherever both decide; they are asked only where the build has a SAT solver.
void expectTheCheckOfTheStoreAgrees(const DealCards& deal, const CompactState& state, Budget budget,
                                    const ClassResult& unchecked, const std::string& where)
{
    if (!StoreCheck::available())
        return;
    static ClassSearch search(ClassMemory);
    static ExhaustiveSearch plain(TestMemory, false);
    static StoreCheck check;
    const Verdict verdicts[] = {search.run(deal, state, budget, &check).verdict, plain.run(deal, state, budget, &check).verdict};
    for (const Verdict verdict : verdicts) {
        if (!isUnknown(unchecked.verdict) && !isUnknown(verdict)) {
            EXPECT_EQ(verdict, unchecked.verdict) << where;
        }
    }
}

// The moves of a line are legal in turn; where it ends.
std::optional<CompactPosition> played(const DealCards& deal, const CompactState& start, const std::vector<Move>& line)
{
    CompactPosition position(deal, start);
    for (const Move move : line) {
        bool legal = false;
        forEachMove(position, [&](Move m) { legal = legal || m == move; });
        if (!legal)
            return std::nullopt;
        position.play(move);
    }
    return position;
}

bool noMoveLeft(const CompactPosition& position)
{
    bool any = false;
    forEachMove(position, [&](Move) { any = true; });
    return !any;
}

// A verdict of the class search stands with its line: a win plays to every
// card home, a loss to a position where no move is left when it gives one.
void expectLineOfVerdict(const DealCards& deal, const CompactState& start, const ClassResult& result, const std::string& where)
{
    const auto end = played(deal, start, result.line);
    ASSERT_TRUE(end) << where << ": a move of the line is not legal";
    if (result.verdict == Verdict::Winnable) {
        EXPECT_TRUE(end->allHome()) << where;
    }
    if (result.verdict == Verdict::NotWinnable && result.toEnd) {
        EXPECT_TRUE(noMoveLeft(*end)) << where;
    }
}

// Aces-row piles complete but for spades and hearts, and work-zone places
// filled up to the place named with twos of the complete suits: single
// cards (runs, as a game lays them) that nothing in play goes onto.
#define HOME6 "A0=C13; A1=C13; A2=D13; A3=D13; A4=S13; A5=H13; "
#define TWOS10 "W0=2C; W1=2D; W2=2C; W3=2D; W4=2C; W5=2D; W6=2C; W7=2D; W8=2C; W9=2D; "
#define TWOS11 TWOS10 "W10=2C; "
#define TWOS12 TWOS11 "W11=2D; "

struct VerdictCase {
    const char* name;
    const char* position;
    Verdict verdict;
};

// Positions whose work-zone piles are runs: the class search takes no other.
// The lost ones hold cards past two packs, which never find a pile of the
// aces row; the plain search's checks of real losses come from late
// positions of real deals below.
const VerdictCase verdictCases[] = {
    {"LastCardFromTheStore", HOME6 "A6=S13; A7=H12; S=KH", Verdict::Winnable},
    {"LastCardStillInTheDeck", HOME6 "A6=S13; A7=H12; D=KH", Verdict::Winnable},
    {"TheQueenUnderAKingWithNoPlace", HOME6 "A6=S13; A7=H10; " TWOS12 "S=JH KH; D=QH", Verdict::NotWinnable},
    {"TheTwoUnderTheThreeWithNoPlace", HOME6 "A6=S13; A7=H1; " TWOS12 "S=2H 3H", Verdict::NotWinnable},
};

class ClassVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(ClassVerdictTest, SameVerdictAsThePlainSearch)
{
    const VerdictCase& c = GetParam();
    const Layout layout = layCompact(c.position);
    const Budget budget{2'000'000, std::chrono::seconds(60)};
    EXPECT_EQ(plainVerdict(layout, budget), c.verdict);
    const ClassResult result = classSearch(layout.deal, layout.state, budget);
    EXPECT_EQ(result.verdict, c.verdict);
    expectLineOfVerdict(layout.deal, layout.state, result, c.name);
    expectTheCheckOfTheStoreAgrees(layout.deal, layout.state, budget, result, c.name);
}

INSTANTIATE_TEST_SUITE_P(Positions, ClassVerdictTest, ::testing::ValuesIn(verdictCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Endgames a game can reach, with a number of cards off the aces row:
// every work-zone pile a run down in suit, one card on each but where a
// place was left empty or a card fitted onto the last, the rest on the store
// and in the deck. Small enough for the plain search to decide. The game
// forgives much this late: with every place in use they are all but always
// won, also where the high cards come first; the losses are laid out above
// and come from late positions of real deals below.
// `emptied` aces-row piles give up every card, their aces among them, so
// that aces come from the store and the deck too.
Layout randomEndgame(std::mt19937& dice, std::string& text, int emptied = 0)
{
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    std::array<int, AceRowPiles> suits{0, 0, 1, 1, 2, 2, 3, 3};
    std::shuffle(suits.begin(), suits.end(), dice);
    std::array<int, AceRowPiles> heights;
    heights.fill(RankCount);
    std::fill_n(heights.begin(), emptied, 0);
    for (int out = std::max(3, 16 + below(12) - emptied * RankCount); out > 0;) {
        auto& height = heights[static_cast<std::size_t>(below(AceRowPiles))];
        if (height > 0) {
            --height;
            --out;
        }
    }
    const std::string ranks = "A23456789TJQK";
    const std::string suitLetters = "CDHS";
    std::vector<Card> cards;
    text.clear();
    for (std::size_t pile = 0; pile < AceRowPiles; ++pile) {
        text += "A" + std::to_string(pile) + "=" + suitLetters[static_cast<std::size_t>(suits[pile])] + std::to_string(heights[pile]) + "; ";
        for (int rank = heights[pile]; rank < RankCount; ++rank)
            cards.push_back(compact::makeCard(suits[pile], rank));
    }
    std::shuffle(cards.begin(), cards.end(), dice);
    // Half of them deal the high cards first, which buries what they need.
    if (below(2) == 0)
        std::stable_sort(cards.begin() + WorkZonePiles, cards.end(), [](const Card& a, const Card& b) { return a.rank > b.rank; });
    const auto name = [&](const Card& card) {
        return std::string{ranks[static_cast<std::size_t>(card.rank)], suitLetters[static_cast<std::size_t>(card.suit)]} + " ";
    };
    std::array<std::vector<Card>, WorkZonePiles> work;
    std::string store;
    std::string deck;
    const int empty = below(4) == 0 ? 1 : 0;
    std::size_t filled = 0;
    for (const Card& card : cards) {
        if (filled + static_cast<std::size_t>(empty) < WorkZonePiles) {
            work[filled++].push_back(card);
            continue;
        }
        // Onto a pile it fits, as a game would lay it.
        const auto fits = std::find_if(work.begin(), work.end(), [&](const std::vector<Card>& pile) {
            return !pile.empty() && moveAllowed(card, WorkZone, pile.back());
        });
        if (fits != work.end() && below(2) == 0)
            fits->push_back(card);
        else
            (below(4) == 0 ? store : deck) += name(card);
    }
    for (std::size_t pile = 0; pile < WorkZonePiles; ++pile) {
        if (work[pile].empty())
            continue;
        text += "W" + std::to_string(pile) + "=";
        for (const Card& card : work[pile])
            text += name(card);
        text += "; ";
    }
    text += "S=" + store + "; D=" + deck;
    return layCompact(text);
}

// Eighty random endgames of `emptied` emptied aces-row piles: the class
// search says what the plain search says wherever both decide. A false
// loss is what a wrong shortcut of the class search would give, so the
// wins are what count.
void expectSameVerdictsOnRandomEndgames(std::uint32_t seed, int emptied)
{
    std::mt19937 dice(seed);
    int won = 0;
    int lost = 0;
    for (int round = 0; round < 80; ++round) {
        std::string text;
        const Layout layout = randomEndgame(dice, text, emptied);
        const Budget budget{100'000, std::chrono::seconds(20)};
        const Verdict plain = plainVerdict(layout, budget);
        const ClassResult result = classSearch(layout.deal, layout.state, budget);
        if (isUnknown(plain) || isUnknown(result.verdict))
            continue;
        ASSERT_EQ(result.verdict, plain) << text;
        expectLineOfVerdict(layout.deal, layout.state, result, text);
        expectTheCheckOfTheStoreAgrees(layout.deal, layout.state, budget, result, text);
        (plain == Verdict::Winnable ? won : lost) += 1;
    }
    EXPECT_GT(won, 20);
    ::testing::Test::RecordProperty("won", won);
    ::testing::Test::RecordProperty("lost", lost);
}

TEST(ClassVerdictTest, SameVerdictAsThePlainSearchOnRandomEndgames) { expectSameVerdictsOnRandomEndgames(21, 0); }

// An ace on the store's top goes home before anything else is tried; the
// plain search tries everything where the aces are still to come.
TEST(ClassVerdictTest, SameVerdictAsThePlainSearchWithAcesStillToCome) { expectSameVerdictsOnRandomEndgames(8, 1); }

TEST(ClassVerdictTest, SameVerdictAsThePlainSearchLateInRealDeals)
{
    std::mt19937 dice(5);
    int won = 0;
    int lost = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000040; ++clock) {
        const Problem late = latePosition(clock, dice);
        const Layout layout{late.deal, late.start};
        const Budget budget{400'000, std::chrono::seconds(20)};
        const Verdict plain = plainVerdict(layout, budget);
        if (isUnknown(plain))
            continue;
        const ClassResult result = classSearch(layout.deal, layout.state, budget);
        if (isUnknown(result.verdict))
            continue;
        ASSERT_EQ(result.verdict, plain) << "clock " << clock;
        expectLineOfVerdict(layout.deal, layout.state, result, "clock " + std::to_string(clock));
        expectTheCheckOfTheStoreAgrees(layout.deal, layout.state, budget, result, "clock " + std::to_string(clock));
        (plain == Verdict::Winnable ? won : lost) += 1;
    }
    EXPECT_GE(won, 3);
    EXPECT_GE(lost, 2);
    RecordProperty("won", won);
    RecordProperty("lost", lost);
}

// Whole deals that the census won: with the check of the store, the class
// search and the plain search leave states from the first deals on, and
// still never call such a deal lost; a win found plays to every card home.
TEST(ClassVerdictTest, TheCheckOfTheStoreNeverLosesAWonDeal)
{
    if (!StoreCheck::available())
        GTEST_SKIP() << "this build has no SAT solver";
    StoreCheck check;
    ClassSearch search(ClassMemory);
    ExhaustiveSearch plain(TestMemory, false);
    std::uint64_t left = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000003; ++clock) {
        const Problem problem = dealOfClock(clock);
        const Budget budget{20'000, std::chrono::seconds(20)};
        const ClassResult result = search.run(problem.deal, problem.start, budget, &check);
        EXPECT_NE(result.verdict, Verdict::NotWinnable) << "clock " << clock;
        expectLineOfVerdict(problem.deal, problem.start, result, "clock " + std::to_string(clock));
        left += result.storeLost;
        const SearchResult second = plain.run(problem.deal, problem.start, budget, &check);
        EXPECT_NE(second.verdict, Verdict::NotWinnable) << "clock " << clock << ", the plain search";
        left += check.lost();
    }
    EXPECT_GT(left, 0u) << "the check left no state, so it was not put to the test";
    RecordProperty("left", static_cast<int>(left));
}

// What the program prints for a lost position: the verdict from the class
// search, and a script that the game plays to a position where no move is
// left, the deck dealt out.
TEST(ClassDecisionTest, ALossPlaysToTheEndOfPlayThroughTheGame)
{
    std::mt19937 dice(5);
    Search search(TestMemory, {true, true});
    ClassSearch proof(ClassMemory);
    int ended = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000040 && ended < 3; ++clock) {
        const Problem late = latePosition(clock, dice);
        const Decision decision = decide(search, late, {20'000, std::chrono::seconds(20)}, true,
                                         {&proof, {400'000, std::chrono::seconds(20)}});
        if (decision.result.verdict != Verdict::NotWinnable || decision.script.empty())
            continue;
        ++ended;
        ScriptGame game;
        for (const replay::Command& command : decision.script)
            ASSERT_EQ(game.execute(command), "") << "clock " << clock;
        DealCards deal;
        CompactState state;
        ASSERT_FALSE(CompactPosition::capture(game.game(), deal, state)) << "clock " << clock;
        const CompactPosition end(deal, state);
        EXPECT_FALSE(end.deckHasCards()) << "clock " << clock;
        EXPECT_TRUE(noMoveLeft(end)) << "clock " << clock;
        EXPECT_FALSE(playsToWin(decision.script)) << "clock " << clock;
    }
    EXPECT_GE(ended, 1);
}

// A class search cut short says "unknown", never "not winnable".
TEST(ClassBudgetTest, CutShortNeverSaysNotWinnable)
{
    const Problem problem = dealOfClock(1000000139);
    for (const std::uint64_t nodes : {1ull, 100ull, 10'000ull}) {
        const ClassResult result = classSearch(problem.deal, problem.start, {nodes, std::chrono::seconds(20)});
        EXPECT_TRUE(result.verdict == Verdict::UnknownNodes || result.verdict == Verdict::Winnable) << nodes;
    }
    ClassSearch cramped(std::size_t{1} << 20);
    EXPECT_EQ(cramped.run(problem.deal, problem.start, {100'000'000, std::chrono::seconds(20)}).verdict, Verdict::UnknownMemory);
}

} // namespace
} // namespace kestrune::solve::test
