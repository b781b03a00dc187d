// SPDX-License-Identifier: MIT
#include "Options.h"

#include "StoreCheck.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace kestrune::solve {

// Turns the command line into an Options value or one error message, and holds the text that
// --help prints. Parsing takes two stages: a loop reads the arguments from left to right and
// checks each value by itself, then a row of checks after the loop refuses options that do not go
// together. The mode is chosen last, from which of --clock and --batch was seen. The first problem
// found ends the parse, so the caller has to look at the error before it uses the options.
const char* const helpText = R"help(Usage:
  kestrune-solve --clock N [budget]      decide the first deal of a run started at clock N
  kestrune-solve [budget] < game.replay  decide the position a replay script leaves
  kestrune-solve --batch FROM COUNT [--jobs J] [--resume EARLIER.csv] [budget]
                                         decide the first deals of clocks FROM to FROM+COUNT-1

A deal is decided as the game is played: every move is one the game accepts,
and a line may not pass a position where the game would end. The verdict is
the first line of standard output: "winnable" followed by the winning line as
a replay script for kestrune-replay, "not winnable" followed by a replay
script that plays to a position where no move is left (when the search met
one), or "unknown (nodes)", "unknown (memory)", "unknown (time)" when the
budget ran out. What the search for wins leaves open goes to a search over
classes of positions that moves undone at once join, under the rules alone;
a loss there is a loss in the game too.

A batch writes "clock,verdict,nodes,ms,length" and one line a deal as each
finishes (nodes: the class search's positions and states included); progress
and the summary go to standard error.

Budget (for each deal; the memory is shared by all jobs of a batch):
  --nodes N        positions to store at most (default 10000000)
  --memory MB      memory for the whole run, never exceeded (default 1024)
  --time SECONDS   wall time (default 30)
  --proof-time SECONDS
                   wall time of the class search, past that of the search
                   for wins (default 2)
Rules:
  --rules-only     end a game only where no legal move at all is left, not
                   where the game's move finder finds none (its winning lines
                   may pass a position where the game itself would end)
  --no-classes     leave open what the search for wins leaves open, instead
                   of handing it to the search over classes of positions
  --store-check    the class search asks a SAT solver, at each state it
                   would go to, whether the store alone can still be emptied
                   (the formula of --store-formula --on-top), and leaves the
                   states where it cannot: it then reaches far more of a
                   deal (a build with CaDiCaL only; the SAT solver's memory
                   comes on top of --memory); with --plain, the plain search
                   does so after each deal and each move from the store,
                   with a formula that lets aces wait on the store (with
                   --rules-only, the second check of a loss it proves)
  --plain          one exhaustive depth-first search over every legal move
                   with the whole budget: no pruning, no classes (with
                   --rules-only, the second check of a loss)
Proof:
  --store-formula  write, instead of a verdict, the formula of the store alone
                   in DIMACS: satisfiable unless no order in which the cards
                   leave the store keeps the rest a position of the game; a
                   SAT solver's "unsatisfiable" proves the deal lost
  --on-top         with --store-formula: the card that leaves the store lies
                   on top of a pile, as in the game (a tighter formula)
  --end-of-play    left open (status 3), print after the verdict, as for a
                   loss, a line to the first position the class search met
                   where no move at all is left: the end of play of a deal
                   proven lost by its formula
  --help           this text

Exit status: 0 winnable (or a batch run to its end), 1 not winnable,
2 bad input, 3 unknown.
)help";

namespace {

// Reads the whole of `text` as a decimal number, or gives nothing. The range comes from `Integer`:
// "4294967296" is refused as a 32-bit unsigned number but read as a 64-bit one.
template <typename Integer>
std::optional<Integer> number(const std::string& text)
{
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so the end has to
    // be compared too: "30s" would otherwise pass as 30. Leading spaces and a plus sign are
    // refused, and so is a minus sign for the unsigned types used here.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Returns at the first bad argument with `error` set and the options filled only as far as the
// parse had come. An option given twice keeps its last value: "--nodes 5 --nodes 9" leaves 9.
ParsedOptions parseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& o = parsed.options;
    // The members of Options start at zero, so the defaults are set here. The help text repeats
    // them as plain digits, and a changed default has to be changed there as well.
    o.nodes = DefaultNodes;
    o.memoryMegabytes = DefaultMemoryMegabytes;
    o.seconds = DefaultSeconds;
    o.proofSeconds = DefaultProofSeconds;
    const auto fail = [&](std::string why) {
        parsed.error = std::move(why);
        return parsed;
    };
    // Zero is a valid clock and also the member's initial value, so whether --clock was given
    // needs a flag of its own.
    bool sawClock = false;
    bool sawBatch = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Looks ahead without consuming anything; the result points into `arguments`, or is null
        // past the end. It reads `i` as it stands at the call, so it has to be called before `i`
        // moves on.
        const auto value = [&](std::size_t ahead) -> const std::string* {
            return i + ahead < arguments.size() ? &arguments[i + ahead] : nullptr;
        };
        // Leaves at once: later arguments are not read and the checks after the loop do not run. A
        // bad argument before it still fails first.
        if (name == "--help" || name == "-h") {
            o.mode = Options::Mode::Help;
            return parsed;
        }
        if (name == "--rules-only") {
            o.rulesOnly = true;
            continue;
        }
        if (name == "--no-classes") {
            o.noClasses = true;
            continue;
        }
        if (name == "--plain") {
            o.plain = true;
            continue;
        }
        if (name == "--store-check") {
            o.storeCheck = true;
            continue;
        }
        if (name == "--store-formula") {
            o.storeFormula = true;
            continue;
        }
        if (name == "--on-top") {
            o.onTop = true;
            continue;
        }
        if (name == "--end-of-play") {
            o.endOfPlay = true;
            continue;
        }
        // Handled apart from the other options with values because it takes two.
        if (name == "--batch") {
            const std::string* from = value(1);
            const std::string* count = value(2);
            if (!from || !count)
                return fail("--batch takes FROM and COUNT");
            const auto f = number<std::uint32_t>(*from);
            const auto c = number<std::uint32_t>(*count);
            if (!f)
                return fail("--batch FROM must be a clock from 0 to 4294967295");
            if (!c || *c == 0)
                return fail("--batch COUNT must be a whole number from 1");
            // Added in 64 bits, since a 32-bit sum would wrap round and pass. FROM 4294967295 with
            // COUNT 1 gives exactly the last clock and is accepted; COUNT 2 gives 4294967296 and
            // is refused. COUNT is known to be at least 1 here, so the subtraction cannot go below
            // zero.
            if (std::uint64_t{*f} + *c - 1 > std::numeric_limits<std::uint32_t>::max())
                return fail("--batch FROM + COUNT - 1 is past the last clock, 4294967295");
            o.from = *f;
            o.count = *c;
            sawBatch = true;
            i += 2;
            continue;
        }
        const std::string* argument = value(1);
        // Tested before the missing value, so a misspelt last option is reported as unknown. A new
        // option with a value has to be added to this list and given its own branch below, or it
        // would be read as --proof-time.
        if (name != "--clock" && name != "--jobs" && name != "--resume" && name != "--nodes" && name != "--memory" &&
            name != "--time" && name != "--proof-time")
            return fail("unknown option " + name + " (see --help)");
        if (!argument)
            return fail(name + " takes a value");
        ++i;
        if (name == "--resume") {
            o.resume = *argument;
            continue;
        }
        if (name == "--clock") {
            const auto seconds = number<std::uint32_t>(*argument);
            if (!seconds)
                return fail("--clock must be a whole number from 0 to 4294967295");
            o.clock = *seconds;
            sawClock = true;
            continue;
        }
        // May be empty here: each branch tests it before reading it, so that the message can name
        // that option's own range.
        const auto amount = number<std::uint64_t>(*argument);
        if (name == "--jobs") {
            if (!amount || *amount == 0 || *amount > 256)
                return fail("--jobs must be a whole number from 1 to 256");
            o.jobs = static_cast<unsigned>(*amount);
        } else if (name == "--nodes") {
            if (!amount || *amount == 0)
                return fail("--nodes must be a whole number from 1");
            o.nodes = *amount;
        } else if (name == "--memory") {
            if (!amount || *amount < 1 || *amount > (std::uint64_t{1} << 20))
                return fail("--memory must be a whole number of megabytes from 1 to 1048576");
            o.memoryMegabytes = *amount;
        } else {
            // Only --time and --proof-time get this far, thanks to the list of names above.
            if (!amount || *amount == 0 || *amount > 1'000'000'000)
                return fail(name + " must be a whole number of seconds from 1");
            (name == "--time" ? o.seconds : o.proofSeconds) = *amount;
        }
    }
    // Combinations are checked only once everything is read, so the order of the arguments does
    // not matter: --on-top may come before --store-formula.
    if (sawClock && sawBatch)
        return fail("--clock and --batch do not go together");
    if (sawBatch && o.storeFormula)
        return fail("--store-formula takes one deal or script, not --batch");
    if (o.onTop && !o.storeFormula)
        return fail("--on-top belongs to --store-formula");
    if (o.endOfPlay && (sawBatch || o.storeFormula || o.plain || o.noClasses))
        return fail("--end-of-play takes one deal or script, decided with the class search");
    // --plain is let through, as the plain search can use the check too.
    if (o.storeCheck && (o.storeFormula || o.noClasses))
        return fail("--store-check belongs to the class search or the plain search: not with --store-formula or "
                    "--no-classes");
    if (o.storeCheck && !StoreCheck::available())
        return fail("--store-check needs a SAT solver, and this build has none (a Linux build links CaDiCaL where "
                    "Debian's libcadical-dev is installed)");
    // Zero jobs can stand for "not given" because an explicit --jobs 0 was refused in the loop.
    if (!sawBatch && (o.jobs != 0 || !o.resume.empty()))
        return fail("--jobs and --resume belong to --batch");
    // At most one of the two flags is set by now. With neither, the position comes from a script.
    o.mode = sawBatch ? Options::Mode::Batch : sawClock ? Options::Mode::Clock : Options::Mode::Script;
    return parsed;
}

} // namespace kestrune::solve
