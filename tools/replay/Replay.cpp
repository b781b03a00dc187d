// SPDX-License-Identifier: MIT
#include "Replay.h"

#include "PositionDump.h"
#include "ReplayCommand.h"

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/TableView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
        const replay::ParsedLine parsed = replay::parseLine(line);
        if (parsed.status == replay::ParsedLine::Status::Bad)
            return parsed.reason;
        if (parsed.status == replay::ParsedLine::Status::Nothing)
            return {};
        const replay::Command& command = parsed.command;
        using Kind = replay::Command::Kind;

        switch (command.kind) {
        case Kind::Clock:
            clock_.set(command.seconds);
            return {};
        case Kind::Start:
            if (game_)
                return "start given twice";
            game_.emplace(view_, clock_);
            game_->newDeal();
            return {};
        case Kind::Click:
        case Kind::New:
        case Kind::Dump:
            break;
        }
        if (!game_)
            return "start must come first";
        if (command.kind == Kind::Click) {
            game_->handleClick(command.button, command.x, command.y);
        } else if (command.kind == Kind::New) {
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
