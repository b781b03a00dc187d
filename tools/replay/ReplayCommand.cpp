// SPDX-License-Identifier: MIT
#include "ReplayCommand.h"

#include <charconv>
#include <optional>
#include <vector>

namespace kestrune::replay {

namespace {

// Turns a script line into a Command and a Command back into its line. parseLine splits the line
// into words, chooses by the first one and checks the number of words before it reads an argument,
// so no index runs past the list. The words are views into the caller's line, but a ParsedLine
// keeps none of them: its reasons are string literals, so it may outlive the line.
std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        const auto end = line.find_first_of(" \t", start);
        // The last word has no blank after it and runs to the end of the line. In "clock 5" the
        // second word starts at 6, end is npos and the length is 7 - 6 = 1.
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
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x"
    // would otherwise pass as 12. A number too large for the type, a leading plus, or a minus for
    // an unsigned type is an error as well.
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
    case MouseButton::Middle:
        return "middle";
    case MouseButton::Right:
        return "right";
    case MouseButton::Left:
        break;
    }
    return "left";
}

// The command stays at its defaults, which read as a dump, so a caller must look at the status
// first.
ParsedLine bad(std::string_view reason) { return {ParsedLine::Status::Bad, {}, reason}; }
ParsedLine command(Command command) { return {ParsedLine::Status::Command, command, {}}; }

} // namespace

ParsedLine parseLine(std::string_view line)
{
    const std::vector<std::string_view> words = splitWords(line);
    // splitWords gives no empty word, so front().front() has a character to read. A # counts only
    // at the start of the first word: "dump # x" is three words and a bad line.
    if (words.empty() || words.front().front() == '#')
        return {};
    const std::string_view name = words.front();

    if (name == "clock") {
        if (words.size() != 2)
            return bad("clock takes one number");
        const auto seconds = parseInteger<std::uint32_t>(words[1]);
        if (!seconds)
            return bad("clock needs a whole number from 0 to 4294967295");
        return command({Command::Kind::Clock, *seconds});
    }
    if (name == "click") {
        if (words.size() != 4)
            return bad("click takes a button and two coordinates");
        const auto button = parseButton(words[1]);
        if (!button)
            return bad("the button is left, middle or right");
        const auto x = parseInteger<std::int32_t>(words[2]);
        const auto y = parseInteger<std::int32_t>(words[3]);
        if (!x || !y)
            return bad("coordinates are 32-bit whole numbers");
        // The values follow the order of Command's fields; the 0 fills seconds, which a click does
        // not use.
        return command({Command::Kind::Click, 0, *button, *x, *y});
    }
    if (name == "start" || name == "new" || name == "dump") {
        if (words.size() != 1) {
            return bad(name == "start" ? "start takes nothing" : name == "new" ? "new takes nothing" : "dump takes nothing");
        }
        return command({name == "start" ? Command::Kind::Start : name == "new" ? Command::Kind::New : Command::Kind::Dump});
    }
    return bad("unknown command");
}

std::string formatCommand(const Command& command)
{
    // Dump leaves the switch for the return below it, so every path returns a text.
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
        break;
    }
    return "dump";
}

} // namespace kestrune::replay
