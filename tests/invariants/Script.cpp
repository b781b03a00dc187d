// SPDX-License-Identifier: MIT
#include "Script.h"

#include "Session.h"

namespace kestrune::proof {

// Turns replay text into commands and back, one line at a time, with the line format and the order
// rule left to the replay code. One refused line discards the whole script.
std::optional<Script> parseScript(std::string_view text)
{
    Script script;
    bool started = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A last line without a newline is taken whole, and the emptied text then ends the loop.
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const replay::ParsedLine parsed = replay::parseLine(line);
        if (parsed.status == replay::ParsedLine::Status::Bad)
            return std::nullopt;
        if (parsed.status == replay::ParsedLine::Status::Nothing)
            continue;
        if (!replay::outOfOrder(parsed.command, started).empty())
            return std::nullopt;
        // Updated after the order check, or the first start would count as a second.
        started = started || parsed.command.kind == Command::Kind::Start;
        script.push_back(parsed.command);
    }
    return script;
}

std::string formatScript(const Script& script)
{
    std::string text;
    for (const Command& command : script)
        text += formatCommand(command) + '\n';
    return text;
}

} // namespace kestrune::proof
