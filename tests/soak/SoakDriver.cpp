// SPDX-License-Identifier: MIT
// kestrune-soak PID WINDOW SECONDS RELEASES CSV [SEED]: plays the running
// program (process PID, main window WINDOW on $DISPLAY) for at least SECONDS
// and at least RELEASES releases at a steady rate: random releases with every
// button, new games, the rules and the credit line from the menu, every box
// closed as it opens. Samples the resident memory once a second into CSV and
// prints its figures. Exits with 1 when the program died, a box got stuck, a
// menu did not answer, the releases fell short or memory grew by 1 % or more
// after the warm-up.
#include "BoxWatcher.h"
#include "FakeInput.h"
#include "MemoryLog.h"
#include "MenuDriver.h"
#include "ReleasePlan.h"
#include "XSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using kestrune::soak::Clock;

// The client area as the form designs it; everything above it in the
// window is the menu bar.
constexpr int designedClientHeight = 492;
constexpr int tableWidth = 785;
// Releases land above the status bar too (it takes none of them).
constexpr int tableHeight = 473;
constexpr double warmUpSeconds = 30;
constexpr double allowedGrowthPercent = 1.0;

struct MenuCommand {
    kestrune::soak::MenuDriver::Menu menu;
    int item;
    double firstAt; // seconds
    double every;
};

// Each command once early, inside the warm-up, so that its first use does
// not count as growth; then again and again.
constexpr MenuCommand menuCommands[] = {
    {kestrune::soak::MenuDriver::Menu::Help, 1, 3, 40},  // Правила
    {kestrune::soak::MenuDriver::Menu::Help, 2, 6, 40},  // О...
    {kestrune::soak::MenuDriver::Menu::Game, 1, 9, 20},  // Новая игра
};

double secondsSince(Clock::time_point start, Clock::time_point now)
{
    return std::chrono::duration<double>(now - start).count();
}

struct Counts {
    double seconds;
    long sent;
    long besideRules;
    long menuChoices;
    int menusNotOpened;
    int menusLeftOpen;
    bool alive;
};

// Prints the figures of the run; true when every check of the soak holds.
bool reportAndJudge(const Counts& counts, long releases, const kestrune::soak::BoxWatcher& boxes,
                    const kestrune::soak::MemoryLog& memory, int xErrors, std::chrono::milliseconds quietTime)
{
    const kestrune::soak::BoxWatcher::Figures& box = boxes.figures();
    const double elapsed = counts.seconds;
    const long sent = counts.sent;
    std::printf("seconds: %.1f\n", elapsed);
    std::printf("releases sent: %ld (%.1f a second), all while no modal box was seen open; %ld beside an open rules "
                "box\n",
                sent, static_cast<double>(sent) / elapsed, counts.besideRules);
    std::printf("menu commands: %ld; menus that did not open: %d, that stayed open: %d\n", counts.menuChoices,
                counts.menusNotOpened, counts.menusLeftOpen);
    std::printf("boxes: %d modal (verdicts, refusals, credit line), %d rules, %d other; closed by Return/Escape %d, by "
                "the window manager's close request %d; mean time to close %.3f s, longest %.2f s; stuck %d; still open %s\n",
                box.modalOpened, box.rulesOpened, box.otherOpened, box.closedByKey, box.closedByRequest,
                box.overdueSecondsTotal / std::max(1, box.closedByKey + box.closedByRequest), box.longestOverdueSeconds,
                box.stuck, boxes.anyOpen() ? "yes" : "no");
    std::printf("releases handled: at least %ld (those sent, less those that may have gone to a box)\n",
                sent - box.maybeSwallowed);
    std::printf("a modal box opened by a release was seen %.1f ms on average, at most %.1f ms, after the last release "
                "before it, %d of them later than %lld ms; releases that may have gone to a box not yet seen: %ld\n",
                1000 * box.sightingSecondsTotal / std::max(1, box.sightings), 1000 * box.longestSightingSeconds,
                box.lateSightings, static_cast<long long>(quietTime.count()), box.maybeSwallowed);
    std::printf("program alive at the end: %s\n", counts.alive ? "yes" : "no");
    std::printf("unexpected X errors: %d\n", xErrors);
    const auto growth = memory.growth(warmUpSeconds);
    if (growth)
        std::printf("resident memory: %ld KiB after the %.0f s warm-up, %ld KiB at the end (%+.2f %%), peak %ld KiB\n",
                    growth->afterWarmUpKiB, warmUpSeconds, growth->atEndKiB, growth->percent, growth->peakKiB);
    else
        std::printf("resident memory: too few samples after the %.0f s warm-up for a figure\n", warmUpSeconds);

    bool ok = true;
    auto check = [&](bool holds, const char* what) {
        if (!holds) {
            std::printf("FAIL: %s\n", what);
            ok = false;
        }
    };
    check(counts.alive, "the program died during the soak");
    check(sent - box.maybeSwallowed >= releases, "fewer releases than asked for");
    check(box.stuck == 0 && !boxes.anyOpen(), "a box got stuck");
    check(box.otherOpened == 0, "a window that is no box of the game opened");
    check(counts.menusNotOpened == 0 && counts.menusLeftOpen == 0, "a menu did not answer");
    check(xErrors == 0, "X errors");
    check(!growth || growth->percent < allowedGrowthPercent, "resident memory grew by 1 % or more after the warm-up");
    return ok;
}

int run(long pid, Window window, double seconds, long releases, const std::string& csvPath, std::uint32_t seed)
{
    const kestrune::soak::XSession x;
    const kestrune::soak::FakeInput input(x.display());
    const int menuBarHeight = x.heightOf(window) - designedClientHeight;
    kestrune::soak::BoxWatcher boxes(x, input, pid, window, {});
    kestrune::soak::MenuDriver menus(x, input, pid, window, menuBarHeight);
    kestrune::soak::ReleasePlan plan(seed, tableWidth, tableHeight);
    kestrune::soak::MemoryLog memory(pid, csvPath);

    // A tenth faster than the target needs, so that time spent on boxes and
    // menus is made up where the quiet times after releases leave room.
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(seconds / (static_cast<double>(releases) * 1.1)));
    // After a release that may open a box the driver keeps quiet until the
    // box would have been seen, so that the next release does not go to a
    // box that is opening unseen; after any other a short breath.
    const auto quietTime = boxes.settings().quietTime;
    constexpr auto shortestGap = 8ms;

    const Clock::time_point start = Clock::now();
    Clock::time_point nextRelease = start;
    Clock::time_point nextSample = start;
    double nextMenu[std::size(menuCommands)];
    for (std::size_t i = 0; i < std::size(menuCommands); ++i)
        nextMenu[i] = menuCommands[i].firstAt;

    long sent = 0;
    long besideRules = 0;
    long menuChoices = 0;
    int menusNotOpened = 0;
    int menusLeftOpen = 0;
    // Waits the quiet time for a box that may be opening; false if one did.
    auto settled = [&] {
        const Clock::time_point until = Clock::now() + quietTime;
        while (Clock::now() < until) {
            std::this_thread::sleep_for(2ms);
            boxes.poll(Clock::now());
            if (boxes.tableBlocked(Clock::now()))
                return false;
        }
        return true;
    };
    bool alive = true;
    const double giveUpAt = 3 * seconds + 60;
    for (;;) {
        const Clock::time_point now = Clock::now();
        const double elapsed = secondsSince(start, now);
        if (now >= nextSample) {
            alive = memory.sample(elapsed, sent, boxes.figures().modalOpened + boxes.figures().rulesOpened);
            if (!alive)
                break;
            nextSample += 1s;
        }
        const long handled = sent - boxes.figures().maybeSwallowed;
        if ((elapsed >= seconds && handled >= releases) || elapsed >= giveUpAt)
            break;
        boxes.poll(now);
        if (boxes.tableBlocked(now)) {
            std::this_thread::sleep_for(2ms);
            continue;
        }

        bool chose = false;
        for (std::size_t i = 0; i < std::size(menuCommands) && !chose; ++i) {
            if (elapsed < nextMenu[i])
                continue;
            chose = true;
            // A box that the last release opens would take the click on the
            // menu bar: close it first, then choose.
            if (!settled())
                break;
            const auto outcome = menus.choose(menuCommands[i].menu, menuCommands[i].item);
            boxes.menuChosen();
            if (outcome == kestrune::soak::MenuDriver::Outcome::NotOpened && !settled())
                break;
            if (outcome == kestrune::soak::MenuDriver::Outcome::NotOpened)
                ++menusNotOpened;
            if (outcome == kestrune::soak::MenuDriver::Outcome::LeftOpen)
                ++menusLeftOpen;
            nextMenu[i] += menuCommands[i].every;
            ++menuChoices;
        }
        if (chose)
            continue;

        if (now >= nextRelease) {
            const kestrune::soak::PlannedRelease release = plan.next();
            const kestrune::soak::XSession::Origin origin = x.originOf(window);
            input.releaseAt(origin.x + release.x, origin.y + menuBarHeight + release.y, release.button);
            ++sent;
            boxes.releaseSent(Clock::now());
            if (boxes.anyOpen())
                ++besideRules;
            // After a pause for a box, catch up, but never in a burst.
            nextRelease = std::max(nextRelease + period, Clock::now() - 1s);
            if (release.mayOpenBox)
                settled();
            else
                std::this_thread::sleep_for(shortestGap);
            continue;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(nextRelease - now, 2ms));
    }

    // The last boxes of the run are closed like all the others.
    const Clock::time_point closing = Clock::now();
    while (alive && boxes.anyOpen() && Clock::now() - closing < 15s) {
        boxes.poll(Clock::now());
        std::this_thread::sleep_for(5ms);
    }
    const double elapsed = secondsSince(start, Clock::now());
    if (alive)
        alive = memory.sample(elapsed, sent, boxes.figures().modalOpened + boxes.figures().rulesOpened);

    const Counts counts{elapsed, sent, besideRules, menuChoices, menusNotOpened, menusLeftOpen, alive};
    return reportAndJudge(counts, releases, boxes, memory, x.unexpectedErrors(), quietTime) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "usage: %s PID WINDOW SECONDS RELEASES CSV [SEED]\n", argv[0]);
        return 2;
    }
    try {
        const std::uint32_t seed = argc == 7 ? static_cast<std::uint32_t>(std::stoul(argv[6])) : 1;
        return run(std::stol(argv[1]), std::stoul(argv[2], nullptr, 0), std::stod(argv[3]), std::stol(argv[4]),
                   argv[5], seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soak: %s\n", error.what());
        return 2;
    }
}
