// SPDX-License-Identifier: MIT
#include "Decide.h"

#include <chrono>

namespace kestrune::solve {

Decision decide(Search& search, const Problem& problem, Budget budget, bool gameEnding)
{
    Decision decision;
    const auto began = std::chrono::steady_clock::now();
    decision.result = search.run(problem.deal, problem.start, budget);
    if (decision.result.verdict == Verdict::Winnable) {
        decision.script = winningScript(problem, decision.result.line);
        decision.lineFailed = gameEnding && !playsToWin(decision.script);
    }
    decision.milliseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
    return decision;
}

} // namespace kestrune::solve
