// SPDX-License-Identifier: MIT
#include "Deals.h"

#include "ScriptGame.h"

#include <string_view>

namespace kestrune::solve {

// Plays the two commands through a ScriptGame and captures the table it leaves, so the deal comes
// from the game's own code. The same commands stay in the problem as the prefix winningScript
// builds on.
Problem dealOfClock(std::uint32_t seconds)
{
    using Kind = replay::Command::Kind;
    Problem problem;
    problem.commands = {{Kind::Clock, seconds}, {Kind::Start}};
    ScriptGame game;
    for (const replay::Command& command : problem.commands)
        game.execute(command);
    // A fresh deal always fits: one card on each pile, the rest to come.
    CompactPosition::capture(game.game(), problem.deal, problem.start);
    return problem;
}

// Runs each command as it is read and stops at the first failure. After a failure `problem` may be
// half filled, so read `error` first.
ScriptProblem problemOfScript(std::istream& in)
{
    ScriptProblem result;
    ScriptGame game;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        // getline removes only the '\n', so a line ending in CRLF would otherwise reach the parser
        // with its '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const replay::ParsedLine parsed = replay::parseLine(line);
        std::string_view reason = parsed.reason;
        if (parsed.status == replay::ParsedLine::Status::Command)
            reason = game.execute(parsed.command);
        // A line that is no command and gives no reason is passed over, but still counts in the
        // reported number.
        if (!reason.empty()) {
            result.error = "line " + std::to_string(number) + ": " + std::string(reason);
            return result;
        }
        if (parsed.status == replay::ParsedLine::Status::Command)
            result.problem.commands.push_back(parsed.command);
    }
    if (!game.started()) {
        result.error = "the script starts no game";
        return result;
    }
    // CompactState has room for the store, aces row and work zone only, so a held card would be
    // lost.
    if (game.game().selection().held()) {
        result.error = "the script ends with a card held";
        return result;
    }
    if (auto why = CompactPosition::capture(game.game(), result.problem.deal, result.problem.start))
        result.error = *why;
    return result;
}

std::vector<replay::Command> winningScript(const Problem& problem, const std::vector<Move>& line)
{
    std::vector<replay::Command> commands = problem.commands;
    for (const Move move : line) {
        const MoveReleases releases = releasesOf(move);
        for (int i = 0; i < releases.count; ++i) {
            const layout::Point point = releases.points[static_cast<std::size_t>(i)];
            // The 0 fills the field where a Clock command carries its seconds.
            commands.push_back({replay::Command::Kind::Click, 0, MouseButton::Left, point.x, point.y});
        }
    }
    return commands;
}

// Starts from a new ScriptGame, so the commands must include those that set up the deal. One
// refused command fails the whole script.
bool playsToWin(const std::vector<replay::Command>& commands)
{
    ScriptGame game;
    for (const replay::Command& command : commands)
        if (!game.execute(command).empty())
            return false;
    return game.wonByLastCommand();
}

} // namespace kestrune::solve
