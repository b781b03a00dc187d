// SPDX-License-Identifier: MIT
#include "StoreFormula.h"

#include "SafeCards.h"

#include "engine/CardNotation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

namespace kestrune::solve {

namespace {

constexpr int CardKinds = SuitCount * RankCount;
constexpr int Copies = 2; // two packs

int kindOf(const Card& card) { return card.suit * RankCount + card.rank; }

// Builds clauses with the constants true and false folded away, so that a
// card already out or never out costs no variable.
class Builder {
public:
    static constexpr int True = std::numeric_limits<int>::max();
    static constexpr int False = -True;

    explicit Builder(Cnf& cnf) : cnf_(cnf) {}

    int variable() { return ++cnf_.variables; }

    void add(std::initializer_list<int> clause) { add(clause.begin(), clause.end()); }
    void add(const std::vector<int>& clause) { add(clause.data(), clause.data() + clause.size()); }

    // A variable that is the disjunction (or the conjunction) of these.
    int anyOf(std::vector<int> terms)
    {
        std::erase(terms, False);
        if (std::find(terms.begin(), terms.end(), True) != terms.end())
            return True;
        if (terms.empty())
            return False;
        if (terms.size() == 1)
            return terms[0];
        const int v = variable();
        std::vector<int> clause{-v};
        for (const int t : terms) {
            clause.push_back(t);
            add({v, -t});
        }
        add(clause);
        return v;
    }
    int allOf(std::vector<int> terms)
    {
        for (int& t : terms)
            t = -t;
        return -anyOf(std::move(terms));
    }

    // At most `most` of these hold: Sinz's sequential counter.
    void atMost(std::vector<int> terms, int most)
    {
        std::erase(terms, False);
        const auto forced = std::erase(terms, True);
        most -= static_cast<int>(forced);
        if (most < 0) {
            add({});
            return;
        }
        const std::size_t n = terms.size();
        if (n <= static_cast<std::size_t>(most))
            return;
        if (most == 0) {
            for (const int t : terms)
                add({-t});
            return;
        }
        const auto k = static_cast<std::size_t>(most);
        // count[i][j]: at least j + 1 of the first i + 1 terms hold.
        std::vector<int> previous(k);
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<int> count(k);
            for (int& c : count)
                c = variable();
            add({-terms[i], count[0]});
            if (i > 0) {
                for (std::size_t j = 0; j < k; ++j)
                    add({-previous[j], count[j]});
                for (std::size_t j = 1; j < k; ++j)
                    add({-terms[i], -previous[j - 1], count[j]});
                add({-terms[i], -previous[k - 1]});
            }
            previous = std::move(count);
        }
    }

    void exactlyOne(const std::vector<int>& terms)
    {
        add(terms);
        atMost(terms, 1);
    }

private:
    template <typename Iterator>
    void add(Iterator begin, Iterator end)
    {
        for (Iterator it = begin; it != end; ++it)
            if (*it == True)
                return;
        for (Iterator it = begin; it != end; ++it)
            if (*it != False)
                cnf_.literals.push_back(*it);
        cnf_.literals.push_back(0);
        ++cnf_.clauseCount;
    }

    Cnf& cnf_;
};

// Whether at least one copy of a card is out, and whether both are: `atStart`
// were out from the start, and each of `left` says that one more has left.
std::pair<int, int> copiesOut(Builder& f, int atStart, const std::vector<int>& left)
{
    if (atStart >= 2)
        return {Builder::True, Builder::True};
    if (atStart == 1)
        return {Builder::True, f.anyOf(left)};
    return {f.anyOf(left), left.size() == 2 ? f.allOf(left) : Builder::False};
}

// After the first `t` cards have left, the cards out split into aces-row
// piles and at most twelve runs; with `leavingNow` (the variables that say a
// card of each kind was the t-th to leave), the t-th lies on top of a pile
// (StoreFormulaRules::leavingCardOnTop).
void fitsTheTable(Builder& f, const std::array<int, CardKinds>& outAtStart,
                  const std::array<std::vector<int>, CardKinds>& leftByThen,
                  const std::array<std::vector<int>, CardKinds>& leavingNow)
{
    // Out: one copy at least, and both.
    std::array<int, CardKinds> one{};
    std::array<int, CardKinds> both{};
    for (std::size_t kind = 0; kind < CardKinds; ++kind)
        std::tie(one[kind], both[kind]) = copiesOut(f, outAtStart[kind], leftByThen[kind]);
    std::vector<int> runs;
    for (int suit = 0; suit < SuitCount; ++suit) {
        // The suit's two aces-row piles, as the ranks each holds: a run from
        // the ace, the second no higher than the first. What is out and on
        // neither lies in the work zone: `one` copy at least, or `two`.
        std::array<int, RankCount> workOne{};
        std::array<int, RankCount> workTwo{};
        std::array<int, RankCount> firstHolds{};
        std::array<int, RankCount> secondHolds{};
        int belowFirst = Builder::True;
        int belowSecond = Builder::True;
        for (int rank = 0; rank < RankCount; ++rank) {
            const auto i = static_cast<std::size_t>(suit * RankCount + rank);
            const int first = f.variable();
            const int second = f.variable();
            firstHolds[static_cast<std::size_t>(rank)] = first;
            secondHolds[static_cast<std::size_t>(rank)] = second;
            f.add({-first, belowFirst});
            f.add({-second, belowSecond});
            f.add({-second, first});
            f.add({-first, one[i]});
            f.add({-second, both[i]});
            belowFirst = first;
            belowSecond = second;
            const auto r = static_cast<std::size_t>(rank);
            workOne[r] = f.anyOf({f.allOf({one[i], -first}), f.allOf({both[i], -second})});
            workTwo[r] = f.allOf({both[i], -first});
        }
        // Runs that start at each rank: one where the next rank has fewer
        // cards in the work zone, two where it has none and this rank two.
        std::vector<int> starts;
        std::vector<int> rankMissing;
        for (std::size_t r = 0; r < RankCount; ++r) {
            const std::size_t next = (r + 1) % RankCount;
            const int once = f.variable();
            const int twice = f.variable();
            f.add({-workOne[r], workOne[next], once});
            f.add({-workTwo[r], workTwo[next], once});
            f.add({-workTwo[r], workOne[next], twice});
            starts.push_back(once);
            runs.push_back(once);
            runs.push_back(twice);
            rankMissing.push_back(-workOne[r]);
        }
        // Every rank in the work zone and no run starting: one run round.
        const int round = f.variable();
        std::vector<int> clause = rankMissing;
        clause.insert(clause.end(), starts.begin(), starts.end());
        clause.push_back(round);
        f.add(clause);
        runs.push_back(round);

        const auto suitLeaving = [&](std::size_t r) -> const std::vector<int>& {
            return leavingNow[static_cast<std::size_t>(suit * RankCount) + r];
        };
        bool anyLeaving = false;
        for (std::size_t r = 0; r < RankCount; ++r)
            anyLeaving = anyLeaving || !suitLeaving(r).empty();
        if (!anyLeaving)
            continue;
        // The run more that a card of this suit needs to lie on top, where
        // some run starts (with none, the suit's cards go round in one run,
        // which can end anywhere).
        const int onTopCosts = f.variable();
        runs.push_back(onTopCosts);
        for (std::size_t r = 0; r < RankCount; ++r) {
            if (suitLeaving(r).empty())
                continue;
            // An aces-row pile that ends at this rank.
            const int endsFirst = f.variable();
            const int endsSecond = f.variable();
            f.add({-endsFirst, firstHolds[r]});
            f.add({-endsSecond, secondHolds[r]});
            if (r + 1 < RankCount) {
                f.add({-endsFirst, -firstHolds[r + 1]});
                f.add({-endsSecond, -secondHolds[r + 1]});
            }
            // The rank above has as many cards in the work zone as this one.
            const std::size_t above = (r + RankCount - 1) % RankCount;
            const int aboveCovers = f.variable();
            f.add({aboveCovers, -workTwo[above]});
            f.add({aboveCovers, -workOne[above], workTwo[r]});
            for (const int leaving : suitLeaving(r)) {
                f.add({-leaving, endsFirst, endsSecond, workOne[r]});
                for (const int start : starts)
                    f.add({onTopCosts, -leaving, endsFirst, endsSecond, -aboveCovers, -start});
            }
        }
    }
    f.atMost(runs, WorkZonePiles);
}

// A card dealt where it is safe for the cards then out leaves before the
// next card is dealt (StoreFormulaRules).
void safeCardsLeaveAtOnce(Builder& f, const std::vector<Card>& cards, const std::array<int, CardKinds>& outAtStart,
                          std::size_t firstInDeck, const std::vector<std::vector<int>>& before)
{
    const std::size_t n = cards.size();
    // aheadOf[l][x]: card l leaves before every card from x on, so it is out
    // when x is dealt, if x is dealt only once a card from x on must leave.
    std::vector<std::vector<int>> aheadOf(n, std::vector<int>(n + 1, Builder::True));
    for (std::size_t l = 0; l < n; ++l)
        for (std::size_t x = n; x-- > l + 1;)
            aheadOf[l][x] = f.allOf({before[l][x], aheadOf[l][x + 1]});
    for (std::size_t x = firstInDeck; x < n; ++x) {
        const Card card = cards[x];
        // out[r][c]: at least c + 1 copies of rank r of the suit are out.
        std::array<std::array<int, 2>, RankCount> out{};
        for (int rank = 0; rank < RankCount; ++rank) {
            const int kind = card.suit * RankCount + rank;
            std::vector<int> copies;
            for (std::size_t l = 0; l < x; ++l)
                if (kindOf(cards[l]) == kind)
                    copies.push_back(aheadOf[l][x]);
            auto& atLeast = out[static_cast<std::size_t>(rank)];
            std::tie(atLeast[0], atLeast[1]) = copiesOut(f, outAtStart[static_cast<std::size_t>(kind)], copies);
        }
        std::vector<int> safeAt;
        for (const SuitCounts& least : leastSafeCounts(card.rank)) {
            std::vector<int> reached;
            for (std::size_t rank = 0; rank < RankCount; ++rank)
                if (least[rank] > 0)
                    reached.push_back(out[rank][least[rank] - 1u]);
            safeAt.push_back(f.allOf(reached));
        }
        const int safe = f.anyOf(safeAt);
        for (std::size_t y = x + 1; y < n; ++y)
            f.add({-safe, before[x][y]});
    }
}

// An ace dealt leaves before the next card is dealt: the rule of safe cards
// that holds beside the leaving card on top (StoreFormulaRules).
void acesLeaveAtOnce(Builder& f, const std::vector<Card>& cards, std::size_t firstInDeck,
                     const std::vector<std::vector<int>>& before)
{
    for (std::size_t x = firstInDeck; x < cards.size(); ++x)
        if (cards[x].rank == 0)
            for (std::size_t y = x + 1; y < cards.size(); ++y)
                f.add({before[x][y]});
}

} // namespace

std::optional<std::string> storeFormula(const DealCards& deal, const CompactState& state, StoreFormula& formula,
                                        StoreFormulaRules rules)
{
    formula = StoreFormula{};
    const CompactPosition position(deal, state);
    std::array<int, CardKinds> out{};
    for (std::int32_t pile = 0; pile < AceRowPiles; ++pile)
        for (int rank = 0; rank < position.height(AceRow, pile); ++rank)
            ++out[static_cast<std::size_t>(kindOf(compact::nextHome(position.topCard(AceRow, pile).suit, rank)))];
    for (std::int32_t pile = 0; pile < WorkZonePiles; ++pile) {
        if (!position.isRun(pile))
            return "work-zone pile " + std::to_string(pile + 1) + " is not a run down in suit";
        for (int index = 0; index < position.height(WorkZone, pile); ++index)
            ++out[static_cast<std::size_t>(kindOf(position.workCardAt(pile, index)))];
    }
    std::vector<int> onStore; // items, bottom to top
    std::array<int, CardKinds> total = out;
    for (int slot = 0; slot < deal.feedSize; ++slot) {
        if (!state.stillToLeave(slot))
            continue;
        if (slot < state.fed)
            onStore.push_back(static_cast<int>(formula.cards.size()));
        const Card card = deal.feed[static_cast<std::size_t>(slot)];
        formula.cards.push_back(card);
        formula.slots.push_back(slot);
        ++total[static_cast<std::size_t>(kindOf(card))];
    }
    for (int kind = 0; kind < CardKinds; ++kind)
        if (total[static_cast<std::size_t>(kind)] > Copies) {
            const auto name = cardNotation(compact::makeCard(kind / RankCount, kind % RankCount));
            return "more than two copies of " + std::string(name.data(), name.size());
        }

    Builder f(formula.cnf);
    const int n = static_cast<int>(formula.cards.size());
    const auto un = static_cast<std::size_t>(n);
    // The order of leaving, a permutation: leaves(x, k) first, so that its
    // numbers are the ones StoreFormula::leaves gives.
    for (int v = 0; v < n * n; ++v)
        f.variable();
    for (int x = 0; x < n; ++x) {
        std::vector<int> row;
        std::vector<int> column;
        for (int k = 0; k < n; ++k) {
            row.push_back(formula.leaves(x, k));
            column.push_back(formula.leaves(k, x));
        }
        f.exactlyOne(row);
        f.exactlyOne(column);
    }
    // gone[x][t]: card x is among the first t to leave.
    std::vector<std::vector<int>> gone(un, std::vector<int>(un + 1, Builder::False));
    for (int x = 0; x < n; ++x)
        for (int t = 1; t <= n; ++t)
            gone[static_cast<std::size_t>(x)][static_cast<std::size_t>(t)] =
                f.anyOf({gone[static_cast<std::size_t>(x)][static_cast<std::size_t>(t - 1)], formula.leaves(x, t - 1)});
    // before[x][y], x < y: x leaves before y.
    std::vector<std::vector<int>> before(un, std::vector<int>(un, 0));
    for (int x = 0; x < n; ++x)
        for (int y = x + 1; y < n; ++y) {
            const int v = f.variable();
            before[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = v;
            for (int k = 0; k < n; ++k) {
                const auto next = static_cast<std::size_t>(k + 1);
                f.add({-formula.leaves(x, k), gone[static_cast<std::size_t>(y)][next], v});
                f.add({-formula.leaves(y, k), gone[static_cast<std::size_t>(x)][next], -v});
            }
        }
    // The stack: of x < y < z, never z first, then x, then y. Once z has
    // been dealt, y lies on x until it leaves.
    for (std::size_t x = 0; x < un; ++x)
        for (std::size_t y = x + 1; y < un; ++y)
            for (std::size_t z = y + 1; z < un; ++z)
                f.add({before[x][z], -before[x][y]});
    // The cards on the store already lie on one another.
    for (std::size_t a = 0; a < onStore.size(); ++a)
        for (std::size_t b = a + 1; b < onStore.size(); ++b)
            f.add({-before[static_cast<std::size_t>(onStore[a])][static_cast<std::size_t>(onStore[b])]});

    if (rules.safeCardsLeaveAtOnce && !rules.leavingCardOnTop)
        safeCardsLeaveAtOnce(f, formula.cards, out, onStore.size(), before);
    if (rules.safeCardsLeaveAtOnce && rules.leavingCardOnTop)
        acesLeaveAtOnce(f, formula.cards, onStore.size(), before);

    std::array<std::vector<int>, CardKinds> copiesOf;
    for (int x = 0; x < n; ++x)
        copiesOf[static_cast<std::size_t>(kindOf(formula.cards[static_cast<std::size_t>(x)]))].push_back(x);
    for (int t = 1; t <= n; ++t) {
        std::array<std::vector<int>, CardKinds> leftByThen;
        std::array<std::vector<int>, CardKinds> leavingNow;
        for (int kind = 0; kind < CardKinds; ++kind)
            for (const int x : copiesOf[static_cast<std::size_t>(kind)]) {
                leftByThen[static_cast<std::size_t>(kind)].push_back(
                    gone[static_cast<std::size_t>(x)][static_cast<std::size_t>(t)]);
                if (rules.leavingCardOnTop)
                    leavingNow[static_cast<std::size_t>(kind)].push_back(formula.leaves(x, t - 1));
            }
        fitsTheTable(f, out, leftByThen, leavingNow);
    }
    return std::nullopt;
}

void writeDimacs(const StoreFormula& formula, std::ostream& out)
{
    const std::size_t n = formula.cards.size();
    out << "c the cards that leave the store: card X of the feed leaves K-th (from 0) when variable 1 + X * " << n << " + K holds\n";
    for (std::size_t x = 0; x < n; ++x) {
        const auto name = cardNotation(formula.cards[x]);
        out << "c card " << x << ' ' << std::string_view(name.data(), name.size()) << '\n';
    }
    out << "p cnf " << formula.cnf.variables << ' ' << formula.cnf.clauseCount << '\n';
    bool lineStart = true;
    for (const int literal : formula.cnf.literals) {
        if (!lineStart)
            out << ' ';
        out << literal;
        lineStart = literal == 0;
        if (lineStart)
            out << '\n';
    }
}

} // namespace kestrune::solve
