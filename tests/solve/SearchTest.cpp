// SPDX-License-Identifier: MIT
// The solver's verdicts: the same with every pruning rule as without, on
// positions laid out pile by pile, on random endgames and on real deals;
// winning lines that play to the win; budgets that end in "unknown".
#include "CompactLayout.h"
#include "Deals.h"
#include "Decide.h"
#include "Search.h"
#include "Summary.h"

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/MoveGenerator.h"
#include "engine/MoveSearch.h"
#include "engine/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kestrune::solve::test {
namespace {

constexpr std::size_t TestMemory = std::size_t{64} << 20;
constexpr Budget Large{3'000'000, std::chrono::seconds(60)};

// One search of each kind, kept for the whole run: each takes its memory once.
Verdict verdictOf(const Layout& layout, SearchRules rules, Budget budget = Large)
{
    static Search searches[2][2] = {{Search(TestMemory, {false, false}), Search(TestMemory, {false, true})},
                                    {Search(TestMemory, {true, false}), Search(TestMemory, {true, true})}};
    return searches[rules.gameEnding][rules.pruning].run(layout.deal, layout.state, budget).verdict;
}

// Seven aces-row piles complete; each case leaves some cards out.
#define HOME7 "A0=C13; A1=C13; A2=D13; A3=D13; A4=S13; A5=S13; A6=H13; "

struct LaidCase {
    const char* name;
    const char* position;
    Verdict withEnding;
    Verdict rulesOnly;
};

const LaidCase laidCases[] = {
    {"LastCardFromTheStore", HOME7 "A7=H12; S=KH", Verdict::Winnable, Verdict::Winnable},
    {"LastCardStillInTheDeck", HOME7 "A7=H12; D=KH", Verdict::Winnable, Verdict::Winnable},
    {"KingLaidAsideToFreeTheQueen", HOME7 "A7=H11; W4=QH KH", Verdict::Winnable, Verdict::Winnable},
    // Two queens each under the other's king; one is freed through an empty place.
    {"CrossedPilesUntangledThroughAnEmptyPlace", "A0=C13; A1=C13; A2=D13; A3=D13; A4=S13; A5=H13; A6=H11; A7=S11; W0=QH KS; W1=QS KH",
     Verdict::Winnable, Verdict::Winnable},
    // Every work-zone pile full, and the king over the last queen has
    // nowhere to go: kings of the complete suits fill the other piles.
    {"KingOverTheLastQueenWithNoPlaceFree",
     HOME7 "A7=H11; W0=QH KH; W1=KC; W2=KC; W3=KD; W4=KD; W5=KS; W6=KS; W7=KC; W8=KD; W9=KS; W10=KC; W11=KD",
     Verdict::NotWinnable, Verdict::NotWinnable},
    // The same with the queen's twin dealt last: it cannot get under the king either.
    {"TwinQueenDealtTooLate",
     HOME7 "A7=H10; W0=JH KH; W1=KC; W2=KC; W3=KD; W4=KD; W5=KS; W6=KS; W7=KC; W8=KD; W9=KS; W10=KC; W11=KD; D=QH",
     Verdict::NotWinnable, Verdict::NotWinnable},
};

class LaidOutTest : public ::testing::TestWithParam<LaidCase> {};

TEST_P(LaidOutTest, SameVerdictWithAndWithoutPruning)
{
    const LaidCase& c = GetParam();
    const Layout layout = layCompact(c.position);
    EXPECT_EQ(verdictOf(layout, {true, true}), c.withEnding);
    EXPECT_EQ(verdictOf(layout, {true, false}), c.withEnding);
    EXPECT_EQ(verdictOf(layout, {false, true}), c.rulesOnly);
    EXPECT_EQ(verdictOf(layout, {false, false}), c.rulesOnly);
}

INSTANTIATE_TEST_SUITE_P(Positions, LaidOutTest, ::testing::ValuesIn(laidCases),
                         [](const auto& test) { return std::string(test.param.name); });

std::string lastText;
// Endgames with a few cards off the aces row, scattered over the work zone,
// the store and the deck: small enough for the plain search to exhaust.
Layout randomEndgame(std::mt19937& dice)
{
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); };
    std::array<int, AceRowPiles> suits{0, 0, 1, 1, 2, 2, 3, 3};
    std::shuffle(suits.begin(), suits.end(), dice);
    std::array<int, AceRowPiles> heights;
    heights.fill(RankCount);
    // Enough cards out to fill every work-zone pile, so that nothing has room to spare.
    for (int out = 16 + below(6); out > 0;) {
        auto& height = heights[static_cast<std::size_t>(below(AceRowPiles))];
        if (height > 0) {
            --height;
            --out;
        }
    }
    std::vector<std::string> cards;
    const std::string ranks = "A23456789TJQK";
    const std::string suitLetters = "CDHS";
    std::string text;
    for (std::size_t pile = 0; pile < AceRowPiles; ++pile) {
        text += "A" + std::to_string(pile) + "=" + suitLetters[static_cast<std::size_t>(suits[pile])] +
                std::to_string(heights[pile]) + "; ";
        for (int rank = heights[pile]; rank < RankCount; ++rank)
            cards.push_back(std::string{ranks[static_cast<std::size_t>(rank)], suitLetters[static_cast<std::size_t>(suits[pile])]});
    }
    std::shuffle(cards.begin(), cards.end(), dice);
    std::array<std::string, WorkZonePiles + 2> piles; // the work zone, then the store, then the deck
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int where = below(6);
        const std::size_t index = i < WorkZonePiles ? i : where == 0 ? static_cast<std::size_t>(below(WorkZonePiles)) : where == 1 ? 12u : 13u;
        piles[index] += cards[i] + " ";
    }
    // Full work-zone piles that nothing can move, so that the game's own
    // ending and every pile's order come into play.
    for (std::size_t pile = 0; pile < WorkZonePiles; ++pile)
        if (!piles[pile].empty())
            text += "W" + std::to_string(pile) + "=" + piles[pile] + "; ";
    text += "S=" + piles[12] + "; D=" + piles[13];
    lastText = text;
    return layCompact(text);
}

TEST(RandomEndgameTest, PruningKeepsEveryVerdict)
{
    std::mt19937 dice(42);
    int decided = 0;
    int winnable = 0;
    int differ = 0;
    for (int round = 0; round < 150; ++round) {
        const Layout layout = randomEndgame(dice);
        for (const bool ending : {true, false}) {
            const Verdict plain = verdictOf(layout, {ending, false}, {400'000, std::chrono::seconds(20)});
            const Verdict pruned = verdictOf(layout, {ending, true}, {400'000, std::chrono::seconds(20)});
            if (plain == Verdict::UnknownNodes || pruned == Verdict::UnknownNodes)
                continue;
            ASSERT_EQ(plain, pruned) << "round " << round << (ending ? " with" : " without") << " the game's ending";
            ++decided;
            winnable += plain == Verdict::Winnable ? 1 : 0;
        }
        differ += verdictOf(layout, {true, true}) != verdictOf(layout, {false, true}) ? 1 : 0;
    }
    // With every work-zone pile in use from the start these endgames are
    // all won, by the plain search and the pruned one alike.
    EXPECT_GT(decided, 200);
    EXPECT_GT(winnable, 200);
    RecordProperty("ending_changes_the_verdict", differ);
}

// The layout as a game: laid pile by pile on a table whose deck is used up.
class LaidGame {
public:
    explicit LaidGame(const Layout& layout) : game_(std::make_unique<Game>(view_, clock_))
    {
        game_->newDeal();
        game_->table().clear();
        game_->deck().clear();
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile) {
            const std::uint8_t ace = layout.state.ace[static_cast<std::size_t>(pile)];
            for (int rank = 0; rank < (ace & 15); ++rank) {
                Card card;
                initCard(card, ace >> 4, rank);
                game_->table().pushCard(AceRow, pile, card);
            }
        }
        for (std::size_t pile = 0; pile < WorkZonePiles; ++pile)
            for (int i = 0; i < layout.deal.workStartSize[pile]; ++i)
                game_->table().pushCard(WorkZone, static_cast<std::int32_t>(pile), layout.deal.workStart[pile][static_cast<std::size_t>(i)]);
        for (int i = 0; i < layout.deal.feedSize; ++i)
            game_->table().pushCard(Store, StorePile, layout.deal.feed[static_cast<std::size_t>(i)]);
    }

    // Plays the line's releases; true when the last brought up the win message.
    bool playsToWin(const std::vector<Move>& line)
    {
        for (const Move move : line) {
            view_.won = false;
            const MoveReleases releases = releasesOf(move);
            for (int i = 0; i < releases.count; ++i)
                game_->handleClick(MouseButton::Left, releases.points[static_cast<std::size_t>(i)].x,
                                   releases.points[static_cast<std::size_t>(i)].y);
        }
        return view_.won;
    }

private:
    class WinView final : public TableView {
    public:
        void setStatusText(int, std::string_view) override {}
        void showMessage(std::string_view text) override { won = won || text == "Поздравляем !!! Пасьянс успешно сошелся!"; }
        void redrawTable() override {}
        bool won = false;
    };
    WinView view_;
    ManualClock clock_{1000000000};
    std::unique_ptr<Game> game_;
};

TEST(RandomEndgameTest, WinningLinesPlayToTheWinInTheGame)
{
    std::mt19937 dice(43);
    Search search(TestMemory, {true, true});
    int won = 0;
    for (int round = 0; round < 40; ++round) {
        Layout layout = randomEndgame(dice);
        // Everything still to come lies on the store: a game's table can hold that.
        layout.state.fed = static_cast<std::uint8_t>(layout.deal.feedSize);
        for (int slot = 0; slot < layout.deal.feedSize; ++slot)
            layout.state.store[static_cast<std::size_t>(slot / 64)] |= std::uint64_t{1} << (slot % 64);
        const SearchResult result = search.run(layout.deal, layout.state, {400'000, std::chrono::seconds(20)});
        if (result.verdict != Verdict::Winnable)
            continue;
        ++won;
        EXPECT_TRUE(LaidGame(layout).playsToWin(result.line)) << lastText;
    }
    EXPECT_GT(won, 10);
}

TEST(DealTest, PlainAndPrunedAgreeOnRealDeals)
{
    int decided = 0;
    Search plain(TestMemory, {true, false});
    Search pruned(TestMemory, {true, true});
    for (std::uint32_t clock = 1000000000; clock < 1000000016; ++clock) {
        const Problem problem = dealOfClock(clock);
        const Budget budget{300'000, std::chrono::seconds(20)};
        const Verdict a = plain.run(problem.deal, problem.start, budget).verdict;
        const Verdict b = pruned.run(problem.deal, problem.start, budget).verdict;
        if (a == Verdict::UnknownNodes || b == Verdict::UnknownNodes)
            continue;
        EXPECT_EQ(a, b) << "clock " << clock;
        ++decided;
    }
    EXPECT_GE(decided, 4);
}

TEST(WinningLineTest, PlaysToTheWinThroughTheGame)
{
    Search search(TestMemory, {true, true});
    int won = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000012 && won < 4; ++clock) {
        const Decision decision = decide(search, dealOfClock(clock), {100'000, std::chrono::seconds(20)});
        if (decision.result.verdict != Verdict::Winnable)
            continue;
        ++won;
        EXPECT_FALSE(decision.lineFailed) << "clock " << clock;
        EXPECT_TRUE(playsToWin(decision.script)) << "clock " << clock;
        // The check bites: one release short of the line is no win.
        std::vector<replay::Command> short_ = decision.script;
        short_.pop_back();
        EXPECT_FALSE(playsToWin(short_)) << "clock " << clock;
    }
    EXPECT_GE(won, 2);
}

// Whether every move of the line is one the position lists, no position
// on the way is one where the game ends, and the last has every card home.
bool playsHome(const Layout& layout, const std::vector<Move>& line)
{
    CompactPosition position(layout.deal, layout.state);
    for (const Move move : line) {
        if (!position.deckHasCards() && !position.hasCards(Store, StorePile) && !findMove(position))
            return false;
        bool listed = false;
        forEachMove(position, [&](Move m) { listed = listed || m == move; });
        if (!listed)
            return false;
        position.play(move);
    }
    return position.allHome();
}

// A line found by a beam search is traced back through the positions it
// kept, not read off a stack of moves: it too plays to the win, deals
// included. The beams are run alone, so whichever search of a whole run
// wins, this path is tried.
TEST(WinningLineTest, LineOfABeamSearchPlaysToTheWin)
{
    const std::size_t memory = std::size_t{64} << 20;
    SearchCore core(memory / 2, {true, true});
    BeamSearch beam(memory / 4 / BeamSearch::BytesPerNode);
    const KeyRules keys{true, true, true};
    const auto forever = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::mt19937 dice(44);
    int won = 0;
    int dealt = 0;
    for (int round = 0; round < 20; ++round) {
        const Layout layout = randomEndgame(dice);
        for (const BeamShape& shape : attemptPlan(0).beams) {
            const SearchResult result = beam.run(core, layout.deal, layout.state, keys, 0, shape, 50'000, forever);
            ASSERT_NE(result.verdict, Verdict::NotWinnable) << lastText;
            if (result.verdict != Verdict::Winnable)
                continue;
            ++won;
            dealt += std::ranges::count_if(result.line, [](Move move) { return move.isDeal(); }) > 0 ? 1 : 0;
            EXPECT_TRUE(playsHome(layout, result.line)) << lastText;
        }
    }
    // Real deals, through the game itself.
    for (std::uint32_t clock = 1000000000; clock < 1000000004; ++clock) {
        SCOPED_TRACE(clock);
        const Problem problem = dealOfClock(clock);
        for (const BeamShape& shape : attemptPlan(0).beams) {
            const SearchResult result = beam.run(core, problem.deal, problem.start, keys, 0, shape, 50'000, forever);
            ASSERT_NE(result.verdict, Verdict::NotWinnable);
            if (result.verdict == Verdict::Winnable) {
                EXPECT_TRUE(playsToWin(winningScript(problem, result.line)));
            }
        }
    }
    RecordProperty("won", won);
    RecordProperty("dealt", dealt);
    EXPECT_GT(won, 20);
    EXPECT_GT(dealt, 5);
}

// Deals that take more than the first attempts, searched at budgets from a
// few rounds to several attempts: every verdict is one the deal allows (they
// are winnable, so never "not winnable", however short the budget), every
// line plays to the win, and the same inputs give the same verdict and line.
TEST(WinningLineTest, VerdictsOfHardDealsHoldAtEveryBudget)
{
    Search search(std::size_t{256} << 20, {true, true});
    Search other(std::size_t{256} << 20, {true, true});
    int won = 0;
    for (const std::uint32_t clock : {1000000392u, 1000001737u}) {
        const Problem problem = dealOfClock(clock);
        for (const std::uint64_t nodes : {20'000u, 1'000'000u, 3'000'000u}) {
            SCOPED_TRACE(testing::Message() << "clock " << clock << " at " << nodes << " positions");
            const Budget budget{nodes, std::chrono::seconds(60)};
            const Decision decision = decide(search, problem, budget);
            EXPECT_NE(decision.result.verdict, Verdict::NotWinnable);
            EXPECT_LE(decision.result.nodes, nodes);
            if (decision.result.verdict == Verdict::Winnable) {
                ++won;
                EXPECT_FALSE(decision.lineFailed);
            }
            const SearchResult again = other.run(problem.deal, problem.start, budget);
            EXPECT_EQ(again.verdict, decision.result.verdict);
            EXPECT_EQ(again.nodes, decision.result.nodes);
            EXPECT_TRUE(again.line == decision.result.line);
        }
    }
    // Both deals are won within the largest budget, so a line is checked.
    EXPECT_GE(won, 2);
}

// The budget is spent in searches with orders drawn from the deal: a deal is
// searched the same way by any search object, every time, and a search cut
// short never claims "not winnable".
TEST(RoundsTest, SameDealSameLineEveryTime)
{
    // A deal that is not won on the first line tried: the orders of the later
    // rounds, drawn from the deal, are what must come out the same.
    const Problem problem = dealOfClock(1000000023);
    const Budget budget{200'000, std::chrono::seconds(20)};
    Search first(TestMemory, {true, true});
    const SearchResult once = first.run(problem.deal, problem.start, budget);
    ASSERT_EQ(once.verdict, Verdict::Winnable);
    const SearchResult again = first.run(problem.deal, problem.start, budget);
    Search other(TestMemory, {true, true});
    const SearchResult elsewhere = other.run(problem.deal, problem.start, budget);
    for (const SearchResult* result : {&again, &elsewhere}) {
        EXPECT_EQ(result->verdict, once.verdict);
        EXPECT_EQ(result->nodes, once.nodes);
        EXPECT_TRUE(result->line == once.line);
    }
}

TEST(RoundsTest, NotWinnableOnlyFromARoundRunToItsEnd)
{
    // The king over the last queen can never move: every other place holds a
    // king of a complete suit, and the queens dealt onto them bury them
    // deeper. Dealing the queens one by one, each onto any free king or
    // kept on the store, makes a tree too large for the first rounds.
    std::string position = HOME7 "A7=H11; W0=QH KH; ";
    for (int pile = 1; pile < WorkZonePiles; ++pile)
        position += "W" + std::to_string(pile) + "=KC; ";
    position += "D=";
    for (int i = 0; i < 4; ++i)
        position += "QC ";
    const Layout layout = layCompact(position);
    std::uint64_t plainRulesOnly = 0;
    for (const SearchRules rules : {SearchRules{true, true}, SearchRules{true, false}, SearchRules{false, false}}) {
        Search search(TestMemory, rules);
        const SearchResult full = search.run(layout.deal, layout.state, Large);
        ASSERT_EQ(full.verdict, Verdict::NotWinnable);
        EXPECT_LE(full.reach, full.nodes);
        const SearchResult cut = search.run(layout.deal, layout.state, {full.reach, std::chrono::seconds(20)});
        EXPECT_NE(cut.verdict, Verdict::Winnable);
        EXPECT_LE(cut.nodes, full.reach);
        // The plain search meets every position, and its budget is shared by
        // several searches: with no more than one search needs, none runs its
        // course, and none may say "not winnable". A search that proves the
        // loss in fewer positions is free to.
        if (!rules.pruning) {
            EXPECT_GT(full.nodes, 10'000u);
            ASSERT_GT(full.reach, 1'000u);
            EXPECT_EQ(cut.verdict, Verdict::UnknownNodes);
        }
        RecordProperty(std::string("nodes_") + (rules.gameEnding ? "ending_" : "rules_") + (rules.pruning ? "pruned" : "plain"),
                       std::to_string(full.nodes));
        if (!rules.gameEnding)
            plainRulesOnly = full.nodes;
    }
    // Under the rules alone the piles' order does not count, and eleven piles
    // of one king are one pile eleven times over: which of them a queen goes
    // onto makes no other position, so the tree all but vanishes.
    Search search(TestMemory, {false, true});
    const SearchResult merged = search.run(layout.deal, layout.state, Large);
    EXPECT_EQ(merged.verdict, Verdict::NotWinnable);
    EXPECT_LT(merged.nodes * 100, plainRulesOnly);
}

TEST(BudgetTest, EndsInUnknownNeverInACrash)
{
    const Problem problem = dealOfClock(1000000000);
    // Every win deals 91 cards and sends 104 home, so a line of its
    // positions never fits in 100, however good the search.
    Search roomy(TestMemory, {true, true});
    EXPECT_EQ(roomy.run(problem.deal, problem.start, {100, std::chrono::seconds(20)}).verdict, Verdict::UnknownNodes);
    // A table of a few thousand positions, and a line of a few hundred
    // steps, fill long before the node budget.
    Search cramped(std::size_t{64} << 10, {true, true});
    const SearchResult full = cramped.run(problem.deal, problem.start, {10'000'000, std::chrono::seconds(20)});
    EXPECT_EQ(full.verdict, Verdict::UnknownMemory);
    EXPECT_LE(full.nodes, cramped.capacity());
    // The same search object goes on to decide the next position afresh.
    EXPECT_EQ(cramped.run(problem.deal, problem.start, {100, std::chrono::seconds(20)}).verdict, Verdict::UnknownNodes);
}

TEST(WilsonTest, IntervalOfAShare)
{
    struct Case {
        std::uint64_t hits, trials;
        double low, high;
    };
    const Case cases[] = {{47, 100, 0.375107, 0.567113}, {818, 1000, 0.792883, 0.840683}, {0, 10, 0, 0.277540}, {10, 10, 0.722460, 1}};
    for (const Case& c : cases) {
        const Interval interval = wilsonInterval(c.hits, c.trials);
        EXPECT_NEAR(interval.low, c.low, 1e-6) << c.hits << "/" << c.trials;
        EXPECT_NEAR(interval.high, c.high, 1e-6) << c.hits << "/" << c.trials;
    }
}

} // namespace
} // namespace kestrune::solve::test
