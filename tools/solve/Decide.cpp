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
    }
}

} // namespace

Decision decide(Search& search, const Problem& problem, Budget budget, bool gameEnding, ProofSearch proof)
{
    Decision decision;
    const auto began = std::chrono::steady_clock::now();
    decision.result = search.run(problem.deal, problem.start, budget);
    if (decision.result.verdict == Verdict::Winnable) {
        decision.script = winningScript(problem, decision.result.line);
        decision.lineFailed = gameEnding && !playsToWin(decision.script);
    } else if (isUnknown(decision.result.verdict) && proof.search != nullptr) {
        decision.proof = proof.search->run(problem.deal, problem.start, proof.budget);
        takeProof(decision, problem, gameEnding);
    }
    decision.milliseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
    return decision;
}

Decision decide(ExhaustiveSearch& search, const Problem& problem, Budget budget, bool gameEnding)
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
