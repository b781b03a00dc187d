// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>

namespace kestrune::soak {

// Each poll compares the program's windows with the boxes remembered from the last one: those gone
// are counted as closed, new ones are sorted by caption and get a due time, and at most one due
// box is pushed along. Nothing here waits, so closing a box takes repeated polls, paced by the
// times kept in each box. The release times from releaseSent tell how long a modal box was open
// unseen and how many releases it may have taken. Both x and input are kept by reference and must
// outlive the watcher.
BoxWatcher::BoxWatcher(const XSession& x, const FakeInput& input, long pid, Window mainWindow, Settings settings)
    : x_(x), input_(input), pid_(pid), mainWindow_(mainWindow), settings_(settings), rulesCaption_("Правила игры"),
      modalCaption_("Kestrune")
{
}

void BoxWatcher::poll(Clock::time_point now)
{
    const std::vector<Window> open = x_.clientsOf(pid_);

    // Gone since the last look: closed.
    std::erase_if(boxes_, [&](const Box& box) {
        if (std::find(open.begin(), open.end(), box.window) != open.end())
            return false;
        const double overdue = std::chrono::duration<double>(now - box.dueAt).count();
        figures_.longestOverdueSeconds = std::max(figures_.longestOverdueSeconds, overdue);
        figures_.overdueSecondsTotal += overdue;
        // Once the close request has gone out, the box counts as closed by it, even if a later key
        // did the work.
        if (box.requested)
            ++figures_.closedByRequest;
        else
            ++figures_.closedByKey;
        return true;
    });

    for (Window window : open) {
        if (window == mainWindow_)
            continue;
        if (std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& box) { return box.window == window; }))
            continue;
        const std::string caption = x_.title(window);
        Kind kind = Kind::Other;
        if (caption == modalCaption_)
            kind = Kind::Modal;
        else if (caption == rulesCaption_)
            kind = Kind::Rules;
        switch (kind) {
        case Kind::Modal: {
            ++figures_.modalOpened;
            // Without a remembered release, as after a menu command, the box is counted as opened
            // but gives no sighting.
            if (recentReleases_.empty())
                break;
            const double sighting = std::chrono::duration<double>(now - recentReleases_.back()).count();
            ++figures_.sightings;
            figures_.longestSightingSeconds = std::max(figures_.longestSightingSeconds, sighting);
            figures_.sightingSecondsTotal += sighting;
            if (now - recentReleases_.back() > settings_.quietTime)
                ++figures_.lateSightings;
            const auto within = std::count_if(recentReleases_.begin(), recentReleases_.end(), [&](Clock::time_point at) {
                return now - at <= settings_.quietTime;
            });
            // With releases at 0, 10 and 25 ms and the box found at 35 ms, two lie within the 30
            // ms; the last is taken as the opener, so one may be lost. The maximum keeps a late
            // sighting, with none within, from counting as -1.
            figures_.maybeSwallowed += std::max<long>(0, within - 1);
            break;
        }
        case Kind::Rules: ++figures_.rulesOpened; break;
        case Kind::Other:
            ++figures_.otherOpened;
            std::fprintf(stderr, "soak: an unexpected window of the program, captioned \"%s\"\n", caption.c_str());
            break;
        }
        const Clock::time_point due = kind == Kind::Rules ? now + settings_.rulesHold : now;
        // Both times start one retry interval in the past, so the first activation and the first
        // key need not wait.
        boxes_.push_back({window, kind, caption, due, now - settings_.retryEvery, now - settings_.retryEvery, false, false,
                          seen_++ % 2 == 0 ? KeySym{XK_Return} : KeySym{XK_Escape}});
    }

    // A modal box is on top of everything else and takes the keys first.
    std::stable_partition(boxes_.begin(), boxes_.end(), [](const Box& box) { return box.kind != Kind::Rules; });
    // Only the first due box is handled in a poll; pushing two at once would make them take the
    // focus from each other.
    for (Box& box : boxes_)
        if (now >= box.dueAt) {
            pushAlong(box, now);
            break;
        }
}

void BoxWatcher::releaseSent(Clock::time_point at)
{
    recentReleases_.push_back(at);
    // Ages are measured from the release just added, whose own age is zero, so the loop ends
    // before the deque is empty and front stays valid.
    while (at - recentReleases_.front() > settings_.quietTime)
        recentReleases_.pop_front();
}

void BoxWatcher::pushAlong(Box& box, Clock::time_point now)
{
    const auto overdue = now - box.dueAt;
    // The flag makes a box count as stuck once, however many polls follow.
    if (overdue >= settings_.stuckAfter && !box.stuck) {
        box.stuck = true;
        ++figures_.stuck;
        std::fprintf(stderr, "soak: a box stayed open %.1f s after it was due to close\n",
                     std::chrono::duration<double>(overdue).count());
    }
    // The request is sent a single time. Later polls go on with focus and keys, so a box that
    // ignores the request still gets both.
    if (overdue >= settings_.fallbackAfter && !box.requested) {
        box.requested = true;
        std::fprintf(stderr, "soak: the box \"%s\" ignored its keys for %.1f s, asking the window manager to close it\n",
                     box.caption.c_str(), std::chrono::duration<double>(overdue).count());
        x_.requestClose(box.window);
        return;
    }
    // The window manager usually gives a new box the focus by itself; the
    // key goes out as soon as the box has it, and again if it was lost.
    if (!x_.isActive(box.window)) {
        if (now - box.lastActivation >= settings_.retryEvery) {
            box.lastActivation = now;
            x_.activate(box.window);
        }
        return;
    }
    if (now - box.lastKey >= settings_.retryEvery) {
        box.lastKey = now;
        input_.tap(box.key);
    }
}

bool BoxWatcher::tableBlocked(Clock::time_point now) const
{
    // A rules box leaves the table free until its hold is over, by default 1.5 s; from then on it
    // blocks like the others, because it is being closed.
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&](const Box& box) { return box.kind != Kind::Rules || now >= box.dueAt; });
}

} // namespace kestrune::soak
