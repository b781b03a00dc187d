// SPDX-License-Identifier: MIT
#include "Replay.h"

#include "ReplayCommand.h"
#include "Session.h"

#include "engine/TableView.h"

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
    Replay(std::ostream& out, std::ostream& err) : out_(out), err_(err), view_(out), session_(view_, &out) {}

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
        return session_.run(parsed.command);
    }

    std::ostream& out_;
    std::ostream& err_;
    PrintingView view_;
    replay::Session session_;
};

} // namespace

int runReplay(std::istream& in, std::ostream& out, std::ostream& err)
{
    return Replay(out, err).run(in);
}

} // namespace kestrune
