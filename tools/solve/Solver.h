// SPDX-License-Identifier: MIT
#pragma once

#include "ClassSearch.h"
#include "Decide.h"
#include "ExhaustiveSearch.h"
#include "Options.h"
#include "Search.h"

#include <cstddef>
#include <optional>

namespace kestrune::solve {

// The searches one job decides its problems with, as the options choose
// them: the search for wins with the class search after it, or the
// exhaustive search alone (--plain). Each takes its memory once.
class Solver {
public:
    Solver(const Options& options, std::size_t memoryBytes) : options_(options)
    {
        if (options.storeCheck)
            check_.emplace();
        if (options.plain) {
            exhaustive_.emplace(memoryBytes, !options.rulesOnly);
            return;
        }
        const bool proves = !options.noClasses;
        search_.emplace(proves ? memoryBytes - proofBytes(memoryBytes) : memoryBytes, SearchRules{!options.rulesOnly, true});
        if (proves)
            proof_.emplace(proofBytes(memoryBytes));
    }

    Decision decide(const Problem& problem)
    {
        const Budget budget{options_.nodes, std::chrono::seconds(options_.seconds)};
        if (exhaustive_)
            return solve::decide(*exhaustive_, problem, budget, !options_.rulesOnly, check_ ? &*check_ : nullptr);
        return solve::decide(*search_, problem, budget, !options_.rulesOnly,
                             {proof_ ? &*proof_ : nullptr, {ProofNodes, std::chrono::seconds(options_.proofSeconds)},
                              check_ ? &*check_ : nullptr});
    }

private:
    const Options& options_;
    std::optional<Search> search_;
    std::optional<ClassSearch> proof_;
    std::optional<StoreCheck> check_;
    std::optional<ExhaustiveSearch> exhaustive_;
};

} // namespace kestrune::solve
