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

// As a card leaves, the cards out (`leftByThen`, for each kind the literals
// that say a copy has left) split into aces-row piles and at most twelve
// runs; with `leavingNow` (for each kind, the literals that say the card
// leaving is of it), that card lies on top of a pile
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

// The order by counts of cards dealt (StoreFormula), and the rules of the
// formula on it. `onStore` cards lie on the store at the start.
void orderByDealtCounts(Builder& f, StoreFormula& formula, std::size_t onStore, const std::array<int, CardKinds>& out,
                        StoreFormulaRules rules)
{
    static_assert(StoreFormula::Always == Builder::True && StoreFormula::Never == Builder::False);
    const std::size_t n = formula.cards.size();
    const std::size_t deals = n - onStore;
    // The count of cards dealt from which card x lies on the store.
    const auto dealtAt = [onStore](std::size_t x) { return x < onStore ? std::size_t{0} : x - onStore + 1; };
    auto& left = formula.leftBy;
    left.assign(n, std::vector<int>(deals + 1, Builder::False));
    for (std::size_t x = 0; x < n; ++x) {
        for (std::size_t b = dealtAt(x); b < deals; ++b)
            left[x][b] = f.variable();
        left[x][deals] = Builder::True; // a win empties the store
    }
    // Card x had left when the count reached b, before the next deal.
    const auto leftBefore = [&left](std::size_t x, std::size_t b) { return b == 0 ? Builder::False : left[x][b - 1]; };
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t b = dealtAt(x); b < deals; ++b)
            f.add({-left[x][b], left[x][b + 1]});
    // The stack: a card dealt onto x while x is there leaves first, at the
    // same count at the latest.
    for (std::size_t x = 0; x < n; ++x)
        for (std::size_t y = x + 1; y < n; ++y)
            for (std::size_t b = dealtAt(y); b < deals; ++b)
                f.add({-left[x][b], leftBefore(x, b), left[y][b]});

    if (rules.safeCardsLeaveAtOnce && rules.leavingCardOnTop) {
        for (std::size_t x = onStore; x < n; ++x)
            if (formula.cards[x].rank == 0)
                f.add({left[x][dealtAt(x)]});
    } else if (rules.safeCardsLeaveAtOnce) {
        for (std::size_t x = onStore; x < n; ++x) {
            const Card card = formula.cards[x];
            // out[r][c]: at least c + 1 copies of rank r of the suit are out
            // as x is dealt.
            std::array<std::array<int, 2>, RankCount> outThen{};
            for (int rank = 0; rank < RankCount; ++rank) {
                const int kind = card.suit * RankCount + rank;
                std::vector<int> copies;
                for (std::size_t l = 0; l < x; ++l)
                    if (kindOf(formula.cards[l]) == kind)
                        copies.push_back(leftBefore(l, dealtAt(x)));
                auto& atLeast = outThen[static_cast<std::size_t>(rank)];
                std::tie(atLeast[0], atLeast[1]) = copiesOut(f, out[static_cast<std::size_t>(kind)], copies);
            }
            std::vector<int> safeAt;
            for (const SuitCounts& least : leastSafeCounts(card.rank)) {
                std::vector<int> reached;
                for (std::size_t rank = 0; rank < RankCount; ++rank)
                    if (least[rank] > 0)
                        reached.push_back(outThen[rank][least[rank] - 1u]);
                safeAt.push_back(f.allOf(reached));
            }
            f.add({-f.anyOf(safeAt), left[x][dealtAt(x)]});
        }
    }

    // The table as each card leaves: the cards dealt before it that had left
    // before it was dealt, and those dealt after it while it was still there.
    for (std::size_t x = 0; x < n; ++x) {
        std::array<std::vector<int>, CardKinds> leftByThen;
        std::array<std::vector<int>, CardKinds> leavingNow;
        for (std::size_t z = 0; z < n; ++z) {
            const int outThen = z == x ? Builder::True : z < x ? leftBefore(z, dealtAt(x)) : -leftBefore(x, dealtAt(z));
            leftByThen[static_cast<std::size_t>(kindOf(formula.cards[z]))].push_back(outThen);
        }
        if (rules.leavingCardOnTop)
            leavingNow[static_cast<std::size_t>(kindOf(formula.cards[x]))].push_back(Builder::True);
        fitsTheTable(f, out, leftByThen, leavingNow);
    }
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
    std::size_t onStore = 0; // the first cards, which lie on the store already
    std::array<int, CardKinds> total = out;
    for (int slot = 0; slot < deal.feedSize; ++slot) {
        if (!state.stillToLeave(slot))
            continue;
        if (slot < state.fed)
            ++onStore;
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
    orderByDealtCounts(f, formula, onStore, out, rules);
    return std::nullopt;
}

void writeDimacs(const StoreFormula& formula, std::ostream& out)
{
    out << "c the cards that leave the store: card X of the feed has left by the time D cards of the deck are "
           "dealt when the variable for D holds, the variables of each card in turn from the D at which it is dealt\n";
    for (std::size_t x = 0; x < formula.cards.size(); ++x) {
        const auto name = cardNotation(formula.cards[x]);
        out << "c card " << x << ' ' << std::string_view(name.data(), name.size());
        const auto& left = formula.leftBy[x];
        const auto first = std::find_if(left.begin(), left.end(), [](int v) { return v != StoreFormula::Never; });
        const auto variables = std::count_if(first, left.end(), [](int v) { return v != StoreFormula::Always; });
        if (variables > 0)
            out << ": D from " << (first - left.begin()) << ", variables " << *first << " to " << *first + variables - 1;
        out << '\n';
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
