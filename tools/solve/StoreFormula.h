// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"

#include <limits>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrune::solve {

// A formula in conjunctive normal form: clauses of literals, each ended by 0,
// as DIMACS writes them. A literal is a variable (1, 2, ...) or its negation.
struct Cnf {
    int variables = 0;
    std::vector<int> literals;
    int clauseCount = 0;
};

// Whether the cards still to leave the store can leave it in some order,
// with the rest of the table set aside: the store alone.
//
// What the store holds changes only when a card is dealt onto it or its top
// card leaves; every other move keeps the cards out of it (on the work zone
// and the aces row) the same. A card can leave only while the cards out can
// be laid as a position of the game: on each suit's two aces-row piles, each
// a run from the ace, and on the twelve work-zone places, each a run down in
// suit (king on ace), so in at most twelve runs. So every winning line gives
// an order of leaving in which
//   - cards leave the store top first: none leaves while a card dealt after
//     it is still on it (the stack), and
//   - after each card leaves, the cards out split into aces-row piles and at
//     most twelve runs.
// The formula is satisfiable when such an order exists. When it is not, no
// line wins: the deal is lost, in the game and under the rules alone.
//
// A suit's least number of runs, with w(r) its cards of rank r out of the
// aces row, is the sum over r of max(0, w(r) - w(r + 1)), the king's next
// rank the ace; 1 where that sum is 0 and the suit has cards. Each card of
// rank r starts a run unless it lies on one of rank r + 1, and at most
// w(r + 1) do; a suit of equal counts is one run round and round.
//
// The order of leaving is written as counts of cards dealt: for each card,
// from the count at which it is dealt on, a variable for whether it has
// left by then. Which cards leave at one count is then fixed by the stack:
// those that leave at a count are the top of the store then, and leave top
// first. So whether card z is out as card x leaves needs no variable of its
// own: for z dealt before x, whether z had left before x was dealt (once x
// lies on z, z leaves after x); for z dealt after x, whether x was still on
// the store when z was dealt (then z lies above x and leaves first). Every
// order of leaving that a stack allows has such counts (deal each card only
// when it, or a card after it, is the next to leave), and every such count
// gives one order, so the formula asks what it would ask of the orders
// themselves. A solver then reasons over counts in order, which it does far
// faster than over the places of a permutation, a pigeonhole kind of
// argument (docs/history.md has the measurements).
struct StoreFormula {
    // Literals of leftBy that no assignment changes.
    static constexpr int Always = std::numeric_limits<int>::max();
    static constexpr int Never = -Always;

    Cnf cnf;
    // The cards that must leave the store, in feed order: those on it bottom
    // to top, then the deck's in the order they are dealt.
    std::vector<Card> cards;
    // Where each of them stands in the deal's feed.
    std::vector<int> slots;
    // leftBy[item][dealt] is the literal that says card `item` has left by
    // the time `dealt` cards of the deck are dealt and the next is not;
    // Always or Never where that is fixed.
    std::vector<std::vector<int>> leftBy;
};

// What the formula may ask of an order beyond the rules above, because some
// order that keeps the rules keeps it as well: it cuts down the orders a SAT
// solver has to rule out and keeps every verdict.
struct StoreFormulaRules {
    // A card is safe at some cards out (SafeCards.h) when taking it out as
    // well never needs more runs, there or at any more cards out. Such a
    // card, on top when it is dealt, leaves before the next card is dealt.
    // Take an order that keeps the rules, and deal each card only when the
    // next to leave is not dealt yet. If a card x is dealt where it is safe
    // and leaves later, let it leave at once instead. Each set of cards out
    // until it used to leave gains x, and holds at least the cards out when
    // x was dealt, so it still fits; the later sets stay as they were; the
    // deals stay where they were, each still needed. The cards dealt while
    // x lay on the store are then none, and no other card has more, so such
    // changes come to an end, in an order that keeps the rules and this.
    bool safeCardsLeaveAtOnce = true;

    // A rule of the game the store alone leaves out: the card that has just
    // left the store lies on top of a pile, an aces-row pile that ends at its
    // rank or a work-zone run that nothing lies on. Every position a line
    // reaches as a card leaves the store shows that, so a formula that asks
    // it is still satisfiable wherever a line wins; it asks more, so it can
    // be unsatisfiable where the store alone is not. The rank above lies on
    // a card, so where the work zone holds at least as many cards of the rank
    // above as of the card's own (w(r - 1) >= w(r)), one of them lies on no
    // card of the rank and starts a run of its own: one run more, unless the
    // suit goes round in one run. The argument of the rule above does not
    // hold with this one (a safe card can need a run of its own to lie on
    // top), so beside it safeCardsLeaveAtOnce sends off aces alone. An ace
    // dealt and left for later may leave at once instead: each set of cards
    // out until it used to leave gains it, alone on an aces-row pile of its
    // suit (the second, if the other ace is on the first; the first lies
    // empty otherwise, since the suit has no other ace out), so the work
    // zone, its runs and the card on top of every pile stay as they were,
    // and the ace lies on top as it leaves.
    bool leavingCardOnTop = false;
};

// The formula of a position, or why it has none: a work-zone pile that is
// not a run, or more than two copies of a card (a laid-out position).
std::optional<std::string> storeFormula(const DealCards& deal, const CompactState& state, StoreFormula& formula,
                                        StoreFormulaRules rules = {});

// The formula in DIMACS, with comment lines that name each card's variables.
void writeDimacs(const StoreFormula& formula, std::ostream& out);

} // namespace kestrune::solve
