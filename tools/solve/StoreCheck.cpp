// SPDX-License-Identifier: MIT
#include "StoreCheck.h"

#include <algorithm>

#ifdef KESTRUNE_HAVE_CADICAL
#include <cadical.hpp>
#endif

namespace kestrune::solve {

#ifdef KESTRUNE_HAVE_CADICAL
struct StoreCheck::Solver {
    CaDiCaL::Solver sat;
};
bool StoreCheck::available() { return true; }
#else
struct StoreCheck::Solver {};
bool StoreCheck::available() { return false; }
#endif

StoreCheck::StoreCheck() = default;
StoreCheck::~StoreCheck() = default;

std::optional<std::string> StoreCheck::reset(const DealCards& deal, const CompactState& start,
                                             std::chrono::steady_clock::time_point deadline, Lines lines)
{
    answers_.clear();
    asked_ = 0;
    lost_ = 0;
    deadline_ = deadline;
    pastDeadline_ = false;
    // Dropped before the formula is built, so a start without a formula leaves no solver behind;
    // mayWin may be called only after a reset that returned nothing.
    solver_.reset();
    const StoreFormulaRules rules{.safeCardsLeaveAtOnce = lines == Lines::AcesHomeAtOnce, .leavingCardOnTop = true};
    if (auto why = storeFormula(deal, start, formula_, rules))
        return why;
    // A slot that keeps -1 holds a card that had already left the store at the start.
    itemOfSlot_.assign(static_cast<std::size_t>(deal.feedSize), -1);
    for (std::size_t item = 0; item < formula_.slots.size(); ++item)
        itemOfSlot_[static_cast<std::size_t>(formula_.slots[item])] = static_cast<int>(item);
    fedAtStart_ = start.fed;
    dealtAt_.clear();
    // Each row reads Never until its card is dealt and ends in Always, so the find succeeds; a
    // card on the store at the start gives 0.
    for (const auto& left : formula_.leftBy)
        dealtAt_.push_back(static_cast<std::size_t>(
            std::find_if(left.begin(), left.end(), [](int literal) { return literal != StoreFormula::Never; }) - left.begin()));
    solver_ = std::make_unique<Solver>();
#ifdef KESTRUNE_HAVE_CADICAL
    // The zeros that end the clauses are passed on too, as the solver expects.
    for (const int literal : formula_.cnf.literals)
        solver_->sat.add(literal);
#endif
    return std::nullopt;
}

bool StoreCheck::mayWin(std::uint8_t fed, const std::array<std::uint64_t, 2>& store)
{
    // The store alone would not do: the same bits with one more card fed mean that this card has
    // left as well.
    const Key key{store[0], store[1], fed};
    if (const auto known = answers_.find(key); known != answers_.end())
        return known->second;
    bool answer = true;
#ifdef KESTRUNE_HAVE_CADICAL
    const auto dealt = static_cast<std::size_t>(fed - fedAtStart_);
    // The lowest card on the store above the slot looked at, if any.
    int above = -1;
    for (int slot = fed - 1; slot >= 0 && answer; --slot) {
        const bool onStore = (store[static_cast<std::size_t>(slot / 64)] >> (slot % 64) & 1) != 0;
        const int item = itemOfSlot_[static_cast<std::size_t>(slot)];
        if (item < 0)
            continue; // out from the start
        const auto& left = formula_.leftBy[static_cast<std::size_t>(item)];
        const auto assume = [&](int literal) {
            if (literal == StoreFormula::Never)
                answer = false;
            else if (literal != StoreFormula::Always)
                solver_->sat.assume(literal);
        };
        if (onStore) {
            // Only D - 1 is ruled out, since the card may still leave before the next deal. With
            // 50 fed at the start and 53 now, D is 3: a card still there denies left[2], a card
            // gone asserts left[3].
            if (dealt > 0)
                assume(-left[dealt - 1]);
            above = item;
            continue;
        }
        assume(left[dealt]);
        // Gone from under a card still there: it went before that card came.
        if (above >= 0 && dealtAt_[static_cast<std::size_t>(above)] > 0)
            assume(left[dealtAt_[static_cast<std::size_t>(above)] - 1]);
    }
    if (answer) {
        ++asked_;
        // 20 means unsatisfiable; any other result keeps the state. The assumptions lapse with the
        // call, while the clauses stay for the next state.
        answer = solver_->sat.solve() != 20;
        pastDeadline_ = pastDeadline_ || std::chrono::steady_clock::now() >= deadline_;
    } else {
        // Without a solve, the assumptions already made would carry over into the next question.
        solver_->sat.reset_assumptions();
    }
#endif
    lost_ += answer ? 0 : 1;
    answers_.emplace(key, answer);
    return answer;
}

} // namespace kestrune::solve
