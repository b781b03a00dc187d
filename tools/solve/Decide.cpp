// SPDX-License-Identifier: MIT
#include "Decide.h"

#include "VerdictText.h"

#include <algorithm>
#include <chrono>

namespace kestrune::solve {

namespace {

// The class search's answer taken into the decision. Its loss stands in
// either mode: the game's ending only ends a game earlier. Its win was found
// under the rules alone, so under the game's ending it counts only when its
// line plays to the win through the game.
void takeProof(Decision& decision, const Problem& problem, bool gameEnding)
{
    const ClassResult& proof = decision.proof;
    SearchResult& result = decision.result;
    result.nodes += proof.members + proof.states;
    if (proof.verdict == Verdict::NotWinnable) {
        result.verdict = Verdict::NotWinnable;
        result.line.clear();
        if (proof.toEnd)
            decision.script = winningScript(problem, proof.line);
    } else if (proof.verdict == Verdict::Winnable) {
        std::vector<replay::Command> script = winningScript(problem, proof.line);
        if (!gameEnding || playsToWin(script)) {
            result.verdict = Verdict::Winnable;
            result.line = proof.line;
            decision.script = std::move(script);
        }
    } else if (proof.toEnd) {
        decision.endOfPlay = winningScript(problem, proof.line);
    }
}

// What either search says by itself, a winning line checked through the game.
template <class AnySearch, class... Check>
Decision searched(AnySearch& search, const Problem& problem, Budget budget, bool gameEnding, Check*... check)
{
    Decision decision;
    decision.result = search.run(problem.deal, problem.start, budget, check...);
    if (decision.result.verdict == Verdict::Winnable) {
        decision.script = winningScript(problem, decision.result.line);
        decision.lineFailed = gameEnding && !playsToWin(decision.script);
    }
    return decision;
}

std::uint64_t millisecondsSince(std::chrono::steady_clock::time_point began)
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
}

} // namespace

Decision decide(Search& search, const Problem& problem, Budget budget, bool gameEnding, ProofSearch proof)
{
    const auto began = std::chrono::steady_clock::now();
    Decision decision = searched(search, problem, budget, gameEnding);
    if (isUnknown(decision.result.verdict) && proof.search != nullptr) {
        decision.proof = proof.search->run(problem.deal, problem.start, proof.budget, proof.check);
        takeProof(decision, problem, gameEnding);
    }
    decision.milliseconds = millisecondsSince(began);
    return decision;
}

Decision decide(ExhaustiveSearch& search, const Problem& problem, Budget budget, bool gameEnding, StoreCheck* check)
{
    const auto began = std::chrono::steady_clock::now();
    Decision decision = searched(search, problem, budget, gameEnding, check);
    decision.milliseconds = millisecondsSince(began);
    return decision;
}

} // namespace kestrune::solve
