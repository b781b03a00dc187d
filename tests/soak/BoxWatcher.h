// SPDX-License-Identifier: MIT
#pragma once

#include "FakeInput.h"
#include "XSession.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace kestrune::soak {

using Clock = std::chrono::steady_clock;

// Finds the program's boxes as they open and closes them as a player
// would: the box takes the focus, then Return or Escape (by turns). A box
// that ignores its keys is asked to close by the window manager's close
// request; one still open several seconds after it was due is stuck.
class BoxWatcher {
public:
    struct Settings {
        // The rules box has no owner and leaves the table usable; it stays
        // open this long so that releases reach the table beside it.
        std::chrono::milliseconds rulesHold{1500};
        std::chrono::milliseconds retryEvery{200};
        std::chrono::milliseconds fallbackAfter{2000};
        std::chrono::milliseconds stuckAfter{5000};
        // Longer than a box takes to be seen after the release that opens it.
        std::chrono::milliseconds quietTime{30};
    };

    struct Figures {
        int modalOpened = 0; // captioned with the program's title: verdicts, refusals, the credit line
        int rulesOpened = 0;
        int otherOpened = 0; // any other window of the program: never expected
        int closedByKey = 0;
        int closedByRequest = 0;
        int stuck = 0;
        double longestOverdueSeconds = 0; // from the moment a box was due to close until it was gone
        double overdueSecondsTotal = 0;
        // From the last release before a modal box that a release opened
        // to the look that found it.
        int sightings = 0;
        double longestSightingSeconds = 0;
        double sightingSecondsTotal = 0;
        // Releases that may have gone to a box that was opening but not
        // yet seen: those within the quiet time before a box was found,
        // other than the last one (which most likely opened it).
        long maybeSwallowed = 0;
        // Boxes found later than the quiet time after the last release.
        int lateSightings = 0;
    };

    BoxWatcher(const XSession& x, const FakeInput& input, long pid, Window mainWindow, Settings settings);

    // Looks at the program's windows once and moves every open box along.
    void poll(Clock::time_point now);
    // A box that keeps the table from taking releases is open, or a box is
    // being closed: a release on the table would take the focus from it.
    bool tableBlocked(Clock::time_point now) const;
    bool anyOpen() const { return !boxes_.empty(); }
    void releaseSent(Clock::time_point at);
    // A menu command came after the last release: a box now is the menu's.
    void menuChosen() { recentReleases_.clear(); }
    const Settings& settings() const { return settings_; }
    const Figures& figures() const { return figures_; }

private:
    enum class Kind { Modal, Rules, Other };
    struct Box {
        Window window;
        Kind kind;
        std::string caption;
        Clock::time_point dueAt;
        Clock::time_point lastActivation;
        Clock::time_point lastKey;
        bool requested = false;
        bool stuck = false;
        KeySym key;
    };

    void pushAlong(Box& box, Clock::time_point now);

    const XSession& x_;
    const FakeInput& input_;
    long pid_;
    Window mainWindow_;
    Settings settings_;
    std::vector<Box> boxes_;
    Figures figures_;
    std::string rulesCaption_;
    std::string modalCaption_;
    int seen_ = 0;
    std::deque<Clock::time_point> recentReleases_;
};

} // namespace kestrune::soak
