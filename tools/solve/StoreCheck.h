// SPDX-License-Identifier: MIT
#pragma once

#include "CompactPosition.h"
#include "StoreFormula.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrune::solve {

// Whether, from a state of the class search, the cards still to leave the
// store can leave it: the formula of the store alone (StoreFormula.h, with
// the card that leaves on top), asked of a SAT solver. Where it cannot, no
// line from the state wins, and the search may leave the state.
//
// The formula is built once, for the start, and a state is asked as the
// start's formula with the cards out at the state fixed: with D cards
// dealt since the start, each fed card that has gone has left by D (and
// before the lowest card above it still on the store was dealt, since it
// lay under that card), and each still on the store had not left by
// D - 1. This asks what the formula of the state's own position asks (the
// tests compare the two along real games). A winning line through
// the state is a line from the start, so its order of leaving is a model
// of the start's formula (StoreFormula.h), and that model has the cards
// out at D as the state has them. So where the formula with them fixed has
// no model, no line through the state wins. The formula sends each ace
// home as it is dealt; so do the lines of the class search, and the
// argument for that rule moves only aces dealt after the state, so the
// order it gives still has the state's cards out at D. A search whose lines
// keep an ace dealt on the store asks the formula without that rule.
//
// Answers are kept by the cards dealt and the store, which fix the cards out.
class StoreCheck {
public:
    StoreCheck();
    ~StoreCheck();
    StoreCheck(const StoreCheck&) = delete;
    StoreCheck& operator=(const StoreCheck&) = delete;

    // Whether this build has a SAT solver to ask.
    static bool available();

    // The lines of the search that asks: those of the class search, which
    // send each ace home as it is dealt, or any line of the game, for which
    // the formula leaves that rule out.
    enum class Lines { AcesHomeAtOnce, Any };

    // A new start; why it has no formula, or nothing. A call of the SAT
    // solver takes milliseconds, so the check reads the clock after each
    // one: past `deadline`, pastDeadline() says so.
    std::optional<std::string> reset(const DealCards& deal, const CompactState& start,
                                     std::chrono::steady_clock::time_point deadline,
                                     Lines lines = Lines::AcesHomeAtOnce);

    // False when no order lets the store's cards leave from a state with
    // `fed` cards fed and this store: the state is lost.
    bool mayWin(std::uint8_t fed, const std::array<std::uint64_t, 2>& store);

    bool pastDeadline() const { return pastDeadline_; }

    // The states asked of the SAT solver, and those it found lost.
    std::uint64_t asked() const { return asked_; }
    std::uint64_t lost() const { return lost_; }

private:
    struct Solver;
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::uint8_t fed = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.low * 31 + key.high * 7 + key.fed); }
    };

    std::unique_ptr<Solver> solver_;
    StoreFormula formula_;
    std::vector<int> itemOfSlot_;
    // For each card of the formula, the count of cards dealt from which it lies on the store.
    std::vector<std::size_t> dealtAt_;
    std::uint8_t fedAtStart_ = 0;
    std::unordered_map<Key, bool, KeyHash> answers_;
    std::uint64_t asked_ = 0;
    std::uint64_t lost_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool pastDeadline_ = false;
};

} // namespace kestrune::solve
