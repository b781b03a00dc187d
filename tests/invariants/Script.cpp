// SPDX-License-Identifier: MIT
#include "Script.h"

#include <charconv>

namespace kestrune::proof {

namespace {

std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        const auto end = line.find_first_of(" \t", start);
        const auto length = end == std::string_view::npos ? line.size() - start : end - start;
        words.push_back(line.substr(start, length));
        pos = start + length;
    }
    return words;
}

template <typename Integer>
std::optional<Integer> parseInteger(std::string_view text)
{
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<MouseButton> parseButton(std::string_view text)
{
    if (text == "left")
        return MouseButton::Left;
    if (text == "middle")
        return MouseButton::Middle;
    if (text == "right")
        return MouseButton::Right;
    return std::nullopt;
}

std::string_view buttonName(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return "left";
    case MouseButton::Middle:
        return "middle";
    case MouseButton::Right:
        return "right";
    }
    return "left";
}

// One line: a command, nothing (blank or comment), or a reason to give up.
enum class LineResult { Command, Nothing, Bad };

LineResult parseLine(std::string_view line, bool started, Command& command)
{
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty() || words.front().front() == '#')
        return LineResult::Nothing;
    const std::string_view name = words.front();
    if (name == "clock") {
        if (words.size() != 2)
            return LineResult::Bad;
        const auto seconds = parseInteger<std::uint32_t>(words[1]);
        if (!seconds)
            return LineResult::Bad;
        command = {Command::Kind::Clock, *seconds};
        return LineResult::Command;
    }
    if (name == "start") {
        if (words.size() != 1 || started)
            return LineResult::Bad;
        command = {Command::Kind::Start};
        return LineResult::Command;
    }
    if (!started)
        return LineResult::Bad;
    if (name == "click") {
        if (words.size() != 4)
            return LineResult::Bad;
        const auto button = parseButton(words[1]);
        const auto x = parseInteger<std::int32_t>(words[2]);
        const auto y = parseInteger<std::int32_t>(words[3]);
        if (!button || !x || !y)
            return LineResult::Bad;
        command = {Command::Kind::Click, 0, *button, *x, *y};
        return LineResult::Command;
    }
    if ((name == "new" || name == "dump") && words.size() == 1) {
        command = {name == "new" ? Command::Kind::New : Command::Kind::Dump};
        return LineResult::Command;
    }
    return LineResult::Bad;
}

} // namespace

std::optional<Script> parseScript(std::string_view text)
{
    Script script;
    bool started = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        Command command;
        switch (parseLine(line, started, command)) {
        case LineResult::Bad:
            return std::nullopt;
        case LineResult::Nothing:
            break;
        case LineResult::Command:
            started = started || command.kind == Command::Kind::Start;
            script.push_back(command);
            break;
        }
    }
    return script;
}

std::string formatCommand(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::Clock:
        return "clock " + std::to_string(command.seconds);
    case Command::Kind::Start:
        return "start";
    case Command::Kind::Click:
        return "click " + std::string(buttonName(command.button)) + ' ' + std::to_string(command.x) + ' ' +
               std::to_string(command.y);
    case Command::Kind::New:
        return "new";
    case Command::Kind::Dump:
        return "dump";
    }
    return "dump";
}

std::string formatScript(const Script& script)
{
    std::string text;
    for (const Command& command : script)
        text += formatCommand(command) + '\n';
    return text;
}

} // namespace kestrune::proof
