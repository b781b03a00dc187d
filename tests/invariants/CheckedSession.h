// SPDX-License-Identifier: MIT
#pragma once

#include "PileAddresses.h"
#include "PositionChecks.h"
#include "Script.h"
#include "Session.h"
#include "TrackedPosition.h"

#include "engine/Game.h"
#include "engine/TableView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace kestrune::proof {

// What the window draws of a position: the top of every pile (or its empty
// place) and whether the deck still has cards.
using ShownTable = std::array<std::int32_t, AceRowPiles + WorkZonePiles + 2>;
ShownTable shownTable(const Game& game, PileAddresses& piles);

// Watches what the game shows: misuse reports and unknown panels are faults,
// a verdict given on a used-up table promises a new deal, and each redraw
// is remembered, so that a table changed without one is found.
class WatchingView final : public TableView {
public:
    void watch(const Game* game) { game_ = game; }

    void setStatusText(int panel, std::string_view text) override;
    void showMessage(std::string_view text) override;
    void redrawTable() override;

    // The first fault seen since the last call, and whether a verdict was
    // given with the deck and the store both empty; both are then forgotten.
    std::string takeFault();
    bool takeFinalVerdict();
    // Whether the table was redrawn since the last call.
    bool takeRedrawn();

    // For a game watched only once its first deal was made: what that deal
    // drew, when it drew at all.
    void catchUp();
    // Whether the last redraw drew the game as it stands; else what is wrong.
    std::string checkScreen(const Game& game) const;
    void forget();

private:
    void fault(std::string text);

    const Game* game_ = nullptr;
    std::string fault_;
    bool finalVerdict_ = false;
    long redraws_ = 0;
    long redrawsTaken_ = 0;
    std::optional<ShownTable> shown_;
    mutable PileAddresses piles_;
};

// Plays a script through the replay driver's session and checks the whole position
// after every command. Keeps the commands played, so that a failure can be
// written out as a script that shows it again.
class CheckedSession {
public:
    CheckedSession() = default;
    CheckedSession(const CheckedSession&) = delete;
    CheckedSession& operator=(const CheckedSession&) = delete;

    // Plays one command; returns what broke, or an empty text. A command
    // that kestrune-replay would refuse (a second start, a click before the
    // start) is not played and not kept.
    std::string play(const Command& command);

    // Writes each command as a script line before it is played, flushed at
    // once, so that a crash leaves the script that led to it.
    void trace(std::ostream* out) { trace_ = out; }

    // Back to no game and no commands, keeping the room already taken, so
    // that one session can play input after input without allocating.
    void reset();

    // The checks too costly for every command; run once the play is over.
    std::string finish();

    bool started() const { return session_.started(); }
    // Only once started.
    const Game& game() const { return session_.game(); }
    const Script& played() const { return played_; }
    // How many games ran to a used-up table and were dealt anew.
    int finalDeals() const { return finalDeals_; }

private:
    std::string checkAfter(const Command& command);

    WatchingView view_;
    replay::Session session_{view_};
    // The position after the last command whose checks all passed.
    TrackedPosition tracked_;
    Script played_;
    int finalDeals_ = 0;
    std::ostream* trace_ = nullptr;
};

// Plays a whole script, stopping at the first fault; returns it.
std::string playChecked(const Script& script, CheckedSession& session);

} // namespace kestrune::proof
