// SPDX-License-Identifier: MIT
// Decides whether a deal, or the position a replay script leaves, can be
// won; see --help.
#include "Batch.h"
#include "BinaryStreams.h"
#include "Decide.h"
#include "Deals.h"
#include "Options.h"
#include "Solver.h"
#include "StoreFormula.h"
#include "VerdictText.h"

#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kestrune::solve;

// The deal of --clock, or the position the script on standard input leaves.
std::optional<Problem> problemOf(const Options& options)
{
    if (options.mode == Options::Mode::Clock)
        return dealOfClock(options.clock);
    // Any mode other than Clock gets here and reads standard input; a non-empty error text alone
    // marks failure, and callers turn the empty optional into exit status 2.
    ScriptProblem script = problemOfScript(std::cin);
    if (!script.error.empty()) {
        std::cerr << "error: " << script.error << '\n';
        return std::nullopt;
    }
    // A member of a local is not moved from implicitly on return, so without the move the problem
    // would be copied.
    return std::move(script.problem);
}

// Returns 2 when there is no problem or no formula for it, with the reason on standard error and
// nothing on standard output.
int writeStoreFormula(const Options& options)
{
    const std::optional<Problem> problem = problemOf(options);
    if (!problem)
        return 2;
    StoreFormula formula;
    // A returned string is the reason for failure, so a true condition is the error path. Only
    // leavingCardOnTop is set here; safeCardsLeaveAtOnce keeps its default of true.
    if (const auto why = storeFormula(problem->deal, problem->start, formula, {.leavingCardOnTop = options.onTop})) {
        std::cerr << "error: no formula of the store alone: " << *why << '\n';
        return 2;
    }
    writeDimacs(formula, std::cout);
    std::cout << std::flush;
    // Tested after the flush, since a failed write may show only once the buffer is emptied; a
    // truncated formula then gives 3, not 0.
    return std::cout ? 0 : 3;
}

// Standard output gets only the verdict line and the commands, so that it can be read by a
// program; the counts and notes go to standard error.
int decideOne(const Options& options)
{
    const std::optional<Problem> given = problemOf(options);
    if (!given)
        return 2;
    const Problem& problem = *given;
    Solver solver(options, searchBytes(options));
    const Decision decision = solver.decide(problem);
    const SearchResult& result = decision.result;
    // Checked before anything is printed, so a line that does not replay never appears as a
    // verdict.
    if (decision.lineFailed) {
        std::cerr << "error: the winning line found does not replay to the win; this is a fault of the solver\n";
        return 3;
    }
    std::cout << verdictLine(result.verdict) << '\n';
    // A decided verdict prints decision.script even when the option is set; only an unknown one
    // switches to decision.endOfPlay.
    const bool endOfPlay = options.endOfPlay && isUnknown(result.verdict);
    for (const kestrune::replay::Command& command : endOfPlay ? decision.endOfPlay : decision.script)
        std::cout << kestrune::replay::formatCommand(command) << '\n';
    std::cout << std::flush;
    std::cerr << verdictLine(result.verdict) << ": " << result.nodes << " positions in " << decision.milliseconds << " ms";
    if (decision.proof.classes > 0) {
        std::cerr << ", " << decision.proof.classes << " classes of " << decision.proof.members << " positions, "
                  << decision.proof.states << " states";
        if (decision.proof.storeAsked > 0)
            std::cerr << " (the store asked of " << decision.proof.storeAsked << ", lost in " << decision.proof.storeLost
                      << ")";
        // The verdict line gives the search for wins' reason; the class
        // search after it may have stopped for another.
        if (isUnknown(decision.proof.verdict))
            std::cerr << "; the class search: " << verdictLine(decision.proof.verdict);
    }
    // Explains why no commands followed the verdict. An unknown verdict without the option gets no
    // such note.
    if ((result.verdict == Verdict::NotWinnable && decision.script.empty()) || (endOfPlay && decision.endOfPlay.empty()))
        std::cerr << " (the search met no position where no move is left)";
    if (result.verdict == Verdict::Winnable)
        std::cerr << ", a line of " << result.line.size() << " moves"
                  << (options.rulesOnly ? " (under the rules alone: the game itself may end it early)" : "");
    std::cerr << '\n';
    // 0 for winnable, 1 for not winnable, 3 for each unknown verdict.
    return exitStatus(result.verdict);
}

} // namespace

int main(int argc, char** argv)
{
    kestrune::useBinaryStandardStreams();
    // Has to come before the first input or output on the standard streams to take effect
    // reliably.
    std::ios::sync_with_stdio(false);
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "error: " << parsed.error << '\n';
        return 2;
    }
    const Options& options = parsed.options;
    try {
        if (options.mode == Options::Mode::Help) {
            std::cout << helpText;
            return 0;
        }
        // Tested before storeFormula, so a batch never writes a formula.
        if (options.mode == Options::Mode::Batch)
            return runBatch(options, std::cout, std::cerr);
        if (options.storeFormula)
            return writeStoreFormula(options);
        return decideOne(options);
    } catch (const std::bad_alloc&) {
        std::cerr << "error: the memory budget could not be taken; give a smaller --memory\n";
        return 3;
    }
}
