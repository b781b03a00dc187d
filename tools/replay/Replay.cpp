// SPDX-License-Identifier: MIT
#include "Replay.h"

#include "PositionDump.h"

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/TableView.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

namespace {

// Writes each event as a line, in the order the game shows them. A message
// box "returns" at once, as if OK had been pressed.
class PrintingView final : public TableView {
public:
    explicit PrintingView(std::ostream& out) : out_(out) {}
    void setStatusText(int panel, std::string_view text) override { out_ << "status " << panel << ' ' << text << '\n'; }
    void showMessage(std::string_view text) override { out_ << "message " << text << '\n'; }
    void redrawTable() override { out_ << "redraw\n"; }

private:
    std::ostream& out_;
};

std::vector<std::string_view> splitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        const auto end = line.find_first_of(" \t", start);
        words.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        pos = end == std::string_view::npos ? line.size() : end;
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

class Replay {
public:
    Replay(std::ostream& out, std::ostream& err) : out_(out), err_(err), view_(out) {}

    int run(std::istream& in)
    {
        std::string line;
        for (long number = 1; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (const std::string_view reason = execute(line); !reason.empty()) {
                out_.flush();
                err_ << "error: line " << number << ": " << reason << '\n';
                return 2;
            }
        }
        out_.flush();
        return 0;
    }

private:
    // Returns why the line cannot be run, or nothing.
    std::string_view execute(std::string_view line)
    {
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty() || words.front().front() == '#')
            return {};
        const std::string_view command = words.front();

        if (command == "clock") {
            if (words.size() != 2)
                return "clock takes one number";
            const auto seconds = parseInteger<std::uint32_t>(words[1]);
            if (!seconds)
                return "clock needs a whole number from 0 to 4294967295";
            clock_.set(*seconds);
            return {};
        }
        if (command == "start") {
            if (words.size() != 1)
                return "start takes nothing";
            if (game_)
                return "start given twice";
            game_.emplace(view_, clock_);
            game_->newDeal();
            return {};
        }
        if (command != "click" && command != "new" && command != "dump")
            return "unknown command";
        if (!game_)
            return "start must come first";

        if (command == "click") {
            if (words.size() != 4)
                return "click takes a button and two coordinates";
            const auto button = parseButton(words[1]);
            if (!button)
                return "the button is left, middle or right";
            const auto x = parseInteger<std::int32_t>(words[2]);
            const auto y = parseInteger<std::int32_t>(words[3]);
            if (!x || !y)
                return "coordinates are 32-bit whole numbers";
            game_->handleClick(*button, *x, *y);
            return {};
        }
        if (words.size() != 1)
            return command == "new" ? "new takes nothing" : "dump takes nothing";
        if (command == "new") {
            game_->newDeal();
            view_.redrawTable();
        } else {
            dumpPosition(*game_, out_);
        }
        return {};
    }

    std::ostream& out_;
    std::ostream& err_;
    PrintingView view_;
    ManualClock clock_;
    std::optional<Game> game_;
};

} // namespace

int runReplay(std::istream& in, std::ostream& out, std::ostream& err)
{
    return Replay(out, err).run(in);
}

} // namespace kestrune
