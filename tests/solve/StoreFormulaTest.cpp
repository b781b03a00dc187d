// SPDX-License-Identifier: MIT
// The formula of the store alone, handed to a SAT solver: it takes the order
// in which a winning line empties the store, it says what a search over the
// store alone says, and it is never unsatisfiable where the plain search
// wins.
#include "CompactLayout.h"
#include "Deals.h"
#include "LatePosition.h"
#include "SafeCards.h"
#include "Search.h"
#include "StoreFormula.h"

#include "engine/MoveGenerator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kestrune::solve::test {
namespace {

constexpr std::size_t TestMemory = std::size_t{64} << 20;
constexpr int CardKinds = SuitCount * RankCount;

// The formula, with these literals as clauses of one, through the SAT solver.
std::optional<bool> satisfiable(const StoreFormula& formula, const std::vector<int>& units = {})
{
    StoreFormula fixed = formula;
    for (const int literal : units) {
        fixed.cnf.literals.insert(fixed.cnf.literals.end(), {literal, 0});
        ++fixed.cnf.clauseCount;
    }
    static int made = 0;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kestrune-store-" + std::to_string(getpid()) + "-" + std::to_string(made++) + ".cnf");
    {
        std::ofstream out(file);
        writeDimacs(fixed, out);
    }
    const std::string command = std::string("'") + KESTRUNE_SAT_SOLVER + "' -q '" + file.string() + "' >/dev/null";
    const int status = std::system(command.c_str());
    std::filesystem::remove(file);
    // A SAT solver's exit status: 10 satisfiable, 20 unsatisfiable.
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 10)
        return true;
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 20)
        return false;
    ADD_FAILURE() << command << " ended with status " << status;
    return std::nullopt;
}

// A card taken off the store: which of the formula's, and how many cards of
// the deck had been dealt by then.
struct Leaving {
    int item;
    int dealt;
};

// The order in which a line takes the formula's cards off the store.
std::vector<Leaving> orderOfLeaving(const StoreFormula& formula, const DealCards& deal, const CompactState& start,
                                    const std::vector<Move>& line)
{
    std::array<int, DealCards::MaxFeed> itemOfSlot{};
    for (std::size_t item = 0; item < formula.slots.size(); ++item)
        itemOfSlot[static_cast<std::size_t>(formula.slots[item])] = static_cast<int>(item);
    std::vector<Leaving> order;
    CompactPosition position(deal, start);
    for (const Move move : line) {
        if (move.from == PlaceOfStore)
            order.push_back({itemOfSlot[static_cast<std::size_t>(position.storeSlot())], position.state().fed - start.fed});
        position.play(move);
    }
    return order;
}

// The clauses of one that fix this order in the formula: each card's counts
// of cards dealt before and after it leaves.
std::vector<int> unitsOf(const StoreFormula& formula, const std::vector<Leaving>& order)
{
    std::vector<int> units;
    for (const Leaving leaving : order) {
        const auto& left = formula.leftBy[static_cast<std::size_t>(leaving.item)];
        for (std::size_t dealt = 0; dealt < left.size(); ++dealt)
            if (left[dealt] != StoreFormula::Always && left[dealt] != StoreFormula::Never)
                units.push_back(static_cast<int>(dealt) >= leaving.dealt ? left[dealt] : -left[dealt]);
    }
    return units;
}

TEST(StoreFormulaTest, TakesTheOrderOfAWinningLine)
{
    static Search search(TestMemory, {true, true});
    for (const std::uint32_t clock : {1000000003u, 1000000010u, 1000000021u}) {
        const Problem deal = dealOfClock(clock);
        const SearchResult result = search.run(deal.deal, deal.start, {3'000'000, std::chrono::seconds(60)});
        ASSERT_EQ(result.verdict, Verdict::Winnable) << clock;
        // A line need not let safe cards leave at once, so its own order is
        // fixed in the formula without that rule; each card it takes off the
        // store lands on top of a pile.
        for (const StoreFormulaRules rules :
             {StoreFormulaRules{.safeCardsLeaveAtOnce = false},
              StoreFormulaRules{.safeCardsLeaveAtOnce = false, .leavingCardOnTop = true}}) {
            SCOPED_TRACE(rules.leavingCardOnTop ? "the leaving card on top" : "the store alone");
            StoreFormula formula;
            ASSERT_FALSE(storeFormula(deal.deal, deal.start, formula, rules)) << clock;
            const std::vector<Leaving> order = orderOfLeaving(formula, deal.deal, deal.start, result.line);
            ASSERT_EQ(order.size(), formula.cards.size()) << clock << ": a win takes every card off the store";
            EXPECT_EQ(satisfiable(formula, unitsOf(formula, order)), true) << clock;
            // The first card dealt leaving once the third is dealt, the
            // second still on it: no stack gives that.
            EXPECT_EQ(satisfiable(formula, {-formula.leftBy[0][2], formula.leftBy[0][3], -formula.leftBy[1][3]}), false)
                << clock;
        }
    }
}

// The least work-zone runs of one suit's cards out, with a card of `rank`
// on top of a pile, or none where no pile can have it on top: the aces-row
// piles tried every way, each card of a rank lying on one of the rank below
// wherever the counts let it, and none on that card.
std::optional<int> runsWithOnTop(const SuitCounts& counts, int rank)
{
    std::optional<int> least;
    for (int first = 0; first <= RankCount; ++first)
        for (int second = 0; second <= first; ++second) {
            SuitCounts work = counts;
            bool fits = true;
            for (int r = 0; r < RankCount; ++r) {
                const int onAces = (r < first ? 1 : 0) + (r < second ? 1 : 0);
                fits = fits && work[static_cast<std::size_t>(r)] >= onAces;
                work[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(work[static_cast<std::size_t>(r)] - (fits ? onAces : 0));
            }
            const bool onAcesTop = first == rank + 1 || second == rank + 1;
            if (!fits || (!onAcesTop && work[static_cast<std::size_t>(rank)] == 0))
                continue;
            // A card lies on one of the next rank; one of `rank` has nothing
            // on it unless it is on the aces row.
            int bottoms = 0;
            int cards = 0;
            for (int r = 0; r < RankCount; ++r) {
                const int next = (r + 1) % RankCount;
                int canLie = std::min<int>(work[static_cast<std::size_t>(r)], work[static_cast<std::size_t>(next)]);
                if (!onAcesTop && next == rank)
                    canLie = std::min(canLie, work[static_cast<std::size_t>(rank)] - 1);
                bottoms += work[static_cast<std::size_t>(r)] - canLie;
                cards += work[static_cast<std::size_t>(r)];
            }
            // Cards that all lie on one another go round: one run, cut anywhere.
            const int runs = cards == 0 ? 0 : std::max(bottoms, 1);
            least = least ? std::min(*least, runs) : runs;
        }
    return least;
}

// The same relaxation searched state by state: which cards have been dealt
// onto the store and which are still on it. A card may leave when the cards
// out, it with them, split into aces-row piles and at most twelve runs; with
// `onTop`, when they do so with it on top of a pile.
class StoreAloneSearch {
public:
    StoreAloneSearch(const DealCards& deal, const CompactState& state, bool onTop = false) : onTop_(onTop)
    {
        const CompactPosition position(deal, state);
        for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
            for (int rank = 0; rank < position.height(AceRow, pile); ++rank)
                ++out_[static_cast<std::size_t>(position.topCard(AceRow, pile).suit * RankCount + rank)];
        for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile)
            for (int index = 0; index < position.height(WorkZone, pile); ++index) {
                const Card card = position.workCardAt(pile, index);
                ++out_[static_cast<std::size_t>(card.suit * RankCount + card.rank)];
            }
        for (int slot = 0; slot < deal.feedSize; ++slot)
            if (state.stillToLeave(slot)) {
                dealt_ += slot < state.fed ? 1 : 0;
                const Card card = deal.feed[static_cast<std::size_t>(slot)];
                kinds_.push_back(card.suit * RankCount + card.rank);
            }
    }

    std::size_t size() const { return kinds_.size(); }

    // Up to 63 cards: one bit each.
    bool canEmpty() { return reaches(dealt_, (std::uint64_t{1} << dealt_) - 1); }

private:
    // Whether the store can be emptied from `dealt` cards dealt, `left` of
    // them (one bit each) still on it.
    bool reaches(int dealt, std::uint64_t left)
    {
        if (dealt == static_cast<int>(kinds_.size()) && left == 0)
            return true;
        if (!seen_.insert({dealt, left}).second)
            return false;
        if (left != 0) {
            const int top = 63 - std::countl_zero(left);
            const int kind = kinds_[static_cast<std::size_t>(top)];
            auto& count = out_[static_cast<std::size_t>(kind)];
            ++count;
            const bool fits = fitsTheTable(onTop_ ? kind : -1);
            const bool won = fits && reaches(dealt, left & ~(std::uint64_t{1} << top));
            --count;
            if (won)
                return true;
        }
        return dealt < static_cast<int>(kinds_.size()) && reaches(dealt + 1, left | std::uint64_t{1} << dealt);
    }

    // The suit's least runs, aces-row piles chosen at best, as SafeCardsTest
    // checks them case by case; for the suit of `onTop` (a kind, or -1),
    // with it on top.
    bool fitsTheTable(int onTop) const
    {
        int runs = 0;
        for (int suit = 0; suit < SuitCount; ++suit) {
            SuitCounts counts{};
            for (int rank = 0; rank < RankCount; ++rank)
                counts[static_cast<std::size_t>(rank)] =
                    static_cast<std::uint8_t>(out_[static_cast<std::size_t>(suit * RankCount + rank)]);
            if (onTop < 0 || onTop / RankCount != suit) {
                runs += leastRuns(counts);
            } else if (const std::optional<int> least = runsWithOnTop(counts, onTop % RankCount)) {
                runs += *least;
            } else {
                return false;
            }
        }
        return runs <= WorkZonePiles;
    }

    bool onTop_;

    std::array<int, CardKinds> out_{};
    std::vector<int> kinds_;
    int dealt_ = 0;
    std::set<std::pair<int, std::uint64_t>> seen_;
};

// Late positions of real deals, small enough for the search over the store
// alone: the formula says what it says, with safe cards sent off at once or
// not, and with the leaving card on top. Where the plain search decides too,
// a win is satisfiable, and unsatisfiable is a loss.
TEST(StoreFormulaTest, SaysWhatTheStoreAloneSaysLateInRealDeals)
{
    static Search plain(TestMemory, {false, false});
    std::mt19937 dice(3);
    int compared = 0;
    int unsatisfiable = 0;
    int onlyOnTopUnsatisfiable = 0;
    int checkedByPlain = 0;
    for (std::uint32_t clock = 1000000000; clock < 1000000080; ++clock) {
        const Problem late = latePosition(clock, dice);
        StoreAloneSearch storeAlone(late.deal, late.start);
        if (storeAlone.size() > 50) // the search over states would take long
            continue;
        const bool expected = storeAlone.canEmpty();
        const bool expectedOnTop = StoreAloneSearch(late.deal, late.start, true).canEmpty();
        StoreFormula withoutSafeCards;
        ASSERT_FALSE(storeFormula(late.deal, late.start, withoutSafeCards, {.safeCardsLeaveAtOnce = false})) << clock;
        EXPECT_EQ(satisfiable(withoutSafeCards), expected) << "clock " << clock << ", safe cards left alone";
        StoreFormula formula;
        ASSERT_FALSE(storeFormula(late.deal, late.start, formula)) << clock;
        const std::optional<bool> got = satisfiable(formula);
        ASSERT_TRUE(got) << clock;
        EXPECT_EQ(*got, expected) << "clock " << clock;

        StoreFormula onTop;
        ASSERT_FALSE(storeFormula(late.deal, late.start, onTop, {.leavingCardOnTop = true})) << clock;
        const std::optional<bool> gotOnTop = satisfiable(onTop);
        ASSERT_TRUE(gotOnTop) << clock;
        EXPECT_EQ(*gotOnTop, expectedOnTop) << "clock " << clock << ", the leaving card on top";
        EXPECT_TRUE(expected || !expectedOnTop) << "clock " << clock << ": asking more let more through";

        ++compared;
        unsatisfiable += expected ? 0 : 1;
        onlyOnTopUnsatisfiable += expected && !expectedOnTop ? 1 : 0;
        const Verdict verdict = plain.run(late.deal, late.start, {400'000, std::chrono::seconds(20)}).verdict;
        if (verdict == Verdict::Winnable) {
            EXPECT_TRUE(*got) << "clock " << clock << ": won, yet the formula is unsatisfiable";
            EXPECT_TRUE(*gotOnTop) << "clock " << clock << ": won, yet the formula with the card on top is unsatisfiable";
            ++checkedByPlain;
        }
    }
    EXPECT_GE(compared, 20);
    EXPECT_GE(unsatisfiable, 1);
    // The rule of the card on top must tell some position apart, or the
    // comparison says nothing of its clauses.
    EXPECT_GE(onlyOnTopUnsatisfiable, 1);
    EXPECT_GE(checkedByPlain, 5);
    RecordProperty("compared", compared);
    RecordProperty("unsatisfiable", unsatisfiable);
    RecordProperty("onlyOnTopUnsatisfiable", onlyOnTopUnsatisfiable);
}

// Positions built pile by pile to use all twelve work-zone piles, a card of
// clubs on the store: the other piles hold kings and jacks, which no card
// joins into fewer runs, and the clubs the rest.
TEST(StoreFormulaTest, TheLeavingCardOnTopCountsItsRun)
{
    const std::string tenRuns = "W2=KD; W3=KD; W4=JD; W5=JD; W6=KH; W7=KH; W8=JH; W9=JH; W10=KS; W11=KS";
    struct Case {
        const char* name;
        std::string layout;
        bool storeAlone;
        bool onTop;
    };
    const Case cases[] = {
        // Every rank of clubs once in the work zone: one run round, cut to
        // end at the five, or the ace to the five on the aces row and one
        // run of the rest. No run more either way.
        {"a suit round in one run", "W0=4C 3C 2C AC KC QC JC TC 9C 8C 7C 6C; W1=JS; " + tenRuns + "; S=5C", true,
         true},
        // The five could lie beneath the lone four, but on top it needs a
        // pile of its own, and there is none (in the game the six is covered).
        {"on top costs a run", "W0=6C 5C 4C; W1=4C; " + tenRuns + "; S=5C", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout layout = layCompact(c.layout);
        EXPECT_EQ(StoreAloneSearch(layout.deal, layout.state).canEmpty(), c.storeAlone);
        EXPECT_EQ(StoreAloneSearch(layout.deal, layout.state, true).canEmpty(), c.onTop);
        StoreFormula storeAlone;
        ASSERT_FALSE(storeFormula(layout.deal, layout.state, storeAlone));
        EXPECT_EQ(satisfiable(storeAlone), c.storeAlone);
        StoreFormula onTop;
        ASSERT_FALSE(storeFormula(layout.deal, layout.state, onTop, {.leavingCardOnTop = true}));
        EXPECT_EQ(satisfiable(onTop), c.onTop);
    }
}

// Beside the leaving card on top only aces are sent off at once: an order
// that deals the next card before the ace leaves is ruled out, one that
// leaves a safe five for later is not.
TEST(StoreFormulaTest, AcesLeaveAtOnceBesideTheCardOnTop)
{
    struct Case {
        const char* name;
        const char* layout;
        bool withTheRule;
    };
    const Case cases[] = {
        {"an ace", "D=AC 5D", false},
        {"a five with its four and six home", "A0=D6; A1=D4; D=5D 9S", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout layout = layCompact(c.layout);
        StoreFormula with;
        ASSERT_FALSE(storeFormula(layout.deal, layout.state, with, {.leavingCardOnTop = true}));
        StoreFormula without;
        ASSERT_FALSE(storeFormula(layout.deal, layout.state, without,
                                  {.safeCardsLeaveAtOnce = false, .leavingCardOnTop = true}));
        // Both dealt, then the second leaves first, then the first.
        const std::vector<Leaving> order{{1, 2}, {0, 2}};
        EXPECT_EQ(satisfiable(with, unitsOf(with, order)), c.withTheRule);
        EXPECT_EQ(satisfiable(without, unitsOf(without, order)), true);
    }
}

TEST(StoreFormulaTest, RefusesWhatNoGameLaysOut)
{
    StoreFormula formula;
    const Layout notARun = layCompact("A0=C13; W0=5C 9H; S=KD");
    EXPECT_EQ(storeFormula(notARun.deal, notARun.state, formula), "work-zone pile 1 is not a run down in suit");
    const Layout threeCopies = layCompact("A0=C13; A1=C13; W0=KC; S=KD");
    EXPECT_EQ(storeFormula(threeCopies.deal, threeCopies.state, formula), "more than two copies of KC");
}

} // namespace
} // namespace kestrune::solve::test
