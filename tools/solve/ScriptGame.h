// SPDX-License-Identifier: MIT
#pragma once

#include "ReplayCommand.h"
#include "Session.h"

#include "engine/Game.h"
#include "engine/TableView.h"

#include <string_view>

namespace kestrune::solve {

// A game played from replay commands through the replay driver's own
// session, that remembers whether the last command brought up the win message.
class ScriptGame {
public:
    ScriptGame() : session_(view_) {}

    // Runs one command; returns why it cannot run, or nothing.
    std::string_view execute(const replay::Command& command)
    {
        view_.won = false;
        return session_.run(command);
    }

    bool started() const { return session_.started(); }
    const Game& game() const { return session_.game(); }
    bool wonByLastCommand() const { return view_.won; }

private:
    class WinWatch final : public TableView {
    public:
        void setStatusText(int, std::string_view) override {}
        void showMessage(std::string_view text) override;
        void redrawTable() override {}
        bool won = false;
    };

    WinWatch view_;
    replay::Session session_;
};

} // namespace kestrune::solve
