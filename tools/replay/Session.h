// SPDX-License-Identifier: MIT
#pragma once

#include "ReplayCommand.h"

#include "engine/Clock.h"
#include "engine/Game.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace kestrune {
class TableView;
}

namespace kestrune::replay {

// Why `command` may not come next in a script, or nothing: one start, and
// before it nothing but clock settings.
std::string_view outOfOrder(const Command& command, bool started);

// One game played from replay commands, the way the replay driver plays it:
// every user of a script (the driver, the invariant checks, the fuzz target,
// a solver checking its line) runs its commands through this, so that they
// cannot come to disagree on what a command does.
class Session {
public:
    // Events go to `view`; a dump goes to `dumps`, or nowhere when it is null.
    explicit Session(TableView& view, std::ostream* dumps = nullptr) : view_(view), dumps_(dumps) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Carries out one command; returns why it cannot come now (and then
    // changes nothing), or an empty text.
    std::string_view run(const Command& command);

    // Forgets the game and the clock, for another script from its first
    // line. The game's memory is kept for the next start (see run).
    void reset()
    {
        started_ = false;
        clock_.set(0);
    }

    bool started() const { return started_; }
    // Only once started.
    const Game& game() const { return *game_; }
    Game& game() { return *game_; }

private:
    TableView& view_;
    std::ostream* dumps_;
    ManualClock clock_;
    std::optional<Game> game_;
    bool started_ = false;
};

} // namespace kestrune::replay
