// SPDX-License-Identifier: MIT
#pragma once

#include "ReplayCommand.h"

#include "engine/Clock.h"
#include "engine/Game.h"
#include "engine/TableView.h"

#include <memory>
#include <string_view>

namespace kestrune::solve {

// A game played from replay commands, as the replay driver plays them, that
// remembers whether the last command brought up the win message.
class ScriptGame {
public:
    ScriptGame();

    // Runs one command; returns why it cannot run, or nothing.
    std::string_view execute(const replay::Command& command);

    bool started() const { return game_ != nullptr; }
    const Game& game() const { return *game_; }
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
    ManualClock clock_;
    std::unique_ptr<Game> game_;
};

} // namespace kestrune::solve
