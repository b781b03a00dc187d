// SPDX-License-Identifier: MIT
#pragma once

#include "ClassSearch.h"
#include "Deals.h"
#include "ExhaustiveSearch.h"
#include "Search.h"

#include <cstdint>
#include <vector>

namespace kestrune::solve {

struct Decision {
    SearchResult result;
    std::uint64_t milliseconds = 0;
    // For a winnable problem: the problem's commands and then the winning
    // releases, checked to play to the win message.
    std::vector<replay::Command> script;
    // Left open where the class search met a position with no move at all
    // left: the commands of a line there (a deal proven lost by other means
    // shows it as its end of play).
    std::vector<replay::Command> endOfPlay;
    // A winning line that did not replay to the win: a fault of the solver.
    bool lineFailed = false;
    // The class search's own figures, when it ran.
    ClassResult proof;
};

// Where the search for wins leaves a problem open, a class search (when
// given) decides it: a proof of loss, or a line to the win. For a lost
// problem the script then plays to the end of play, where no move is left.
struct ProofSearch {
    ClassSearch* search = nullptr;
    Budget budget;
    StoreCheck* check = nullptr;
};

// Searches the problem and checks a winning line by playing it through the
// game, so that no "winnable" stands unproven. A line found under the rules
// alone may pass a position where the game itself would end, so it is only
// checked when `gameEnding` says the search kept to the game's ending.
Decision decide(Search& search, const Problem& problem, Budget budget, bool gameEnding = true, ProofSearch proof = {});
// The same with the exhaustive search alone (--plain), with `check` if given.
Decision decide(ExhaustiveSearch& search, const Problem& problem, Budget budget, bool gameEnding,
                StoreCheck* check = nullptr);

} // namespace kestrune::solve
