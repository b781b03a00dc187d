// SPDX-License-Identifier: MIT
// The replay driver's exact format: what it reads, what it prints, how it fails.
#include "Replay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kestrune::test {
namespace {

struct ReplayRun {
    int status;
    std::string out;
    std::string err;
};

// Plays a script wholly in memory, with streams of its own for each call, so that runs share no
// text and a test can compare output, errors and status apart.
ReplayRun replay(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runReplay(in, out, err);
    return {status, out.str(), err.str()};
}

// The deck line counts the cards left to deal: 104 less one for each of the twelve work piles and
// one for the store gives 91. The ace piles start empty and nothing is held.
constexpr const char* firstDealDump =
    "deck 91 6D 2S 8H 9D 6C 8S KH 7H 4D 6D 8H QS 4D QS KC 9H TC QH TS AC AD 8S JD 4S QH 2C KH 7D 3S QD JH 9C 7C 9D 4C "
    "3C 6H AD 5C 8C 7S 3D AC QC 4C 4H TC KS 6S 8D KC 6H 9S AS JD JH TD 5H AH KD 5S 9H AS 5H KD 2D 7S 3H JC 5D 7H 8D 9S "
    "2D 5D 8C TD 5S 5C 6S 7D 7C 3H 9C JC 2C KS 2S JS 4H TH\n"
    "A0\nA1\nA2\nA3\nA4\nA5\nA6\nA7\n"
    "W0 AH\nW1 JS\nW2 3S\nW3 TS\nW4 3C\nW5 QC\nW6 2H\nW7 QD\nW8 TH\nW9 6C\nW10 4S\nW11 3D\n"
    "S 2H\n"
    "held -\n";

TEST(ReplayTest, FirstDealOfTheWorkedExample)
{
    const ReplayRun run = replay("# the first deal\nclock 1000000000\n\nstart\ndump\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("status 0 Новая игра...\nredraw\n") + firstDealDump);
    EXPECT_EQ(run.err, "");
}

TEST(ReplayTest, NewDealAndAPlayedGame)
{
    // The second deal of the second: W0 the queen of spades, W1 the jack, the
    // store the king of clubs. A card held from the store is dropped when the
    // next one is dealt onto it, so the middle release on W0 picks up afresh;
    // the queen is refused on the jack.
    const ReplayRun run = replay("clock 1000000000\nstart\nnew\nclick left 730 60\nclick left 730 170\n"
                                 "click left 730 60\nclick middle 50 150\nclick left 120 150\nclick right 0 0\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Keeps what was printed before the dump; with no dump, find gives npos and substr keeps the
    // whole text.
    const std::string events = run.out.substr(0, run.out.find("deck "));
    // The start redraws once and the menu's new game twice; the clicks give the rest.
    EXPECT_EQ(events, "status 0 Новая игра...\nredraw\n"
                      "status 0 Новая игра...\nredraw\nredraw\n"
                      "redraw\nredraw\n"
                      "redraw\nstatus 0 Ход возможен, в колоде есть карты...\n"
                      "redraw\n");
    EXPECT_NE(run.out.find("\nW0 QS\nW1 JS\nW2 7D\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nS KC 5H 6S\nheld -\n"), std::string::npos) << run.out;
    // 91 less the two cards dealt onto the store's king, 5H and 6S.
    EXPECT_NE(run.out.find("deck 89 "), std::string::npos);
}

TEST(ReplayTest, HeldCardIsDumpedWithItsSource)
{
    // (300, 250) lies in the rectangle of W9, shifted away from where W8 is drawn.
    const ReplayRun run = replay("clock 1000000000\nstart\nclick left 300 250\ndump\n");
    ASSERT_EQ(run.status, 0);
    // The source is the area and the pile: 1.9 points to W9, which shows 6C in the expected dump
    // of this same deal.
    EXPECT_NE(run.out.find("\nheld 6C 1.9\n"), std::string::npos) << run.out;
}

TEST(ReplayTest, BadLinesStopTheRunAfterWhatCameBefore)
{
    struct Case {
        const char* script;
        const char* err;
    };
    // Line numbers count from 1. The number cases sit just past the limits: 2147483648 is one
    // above the largest signed 32-bit value, 4294967296 one above the clock's last, and -1 one
    // below its first.
    const Case cases[] = {
        {"dump\n", "error: line 1: start must come first\n"},
        {"click left 1 1\n", "error: line 1: start must come first\n"},
        {"new\n", "error: line 1: start must come first\n"},
        {"start\nstart\n", "error: line 2: start given twice\n"},
        {"start\njump\n", "error: line 2: unknown command\n"},
        {"start\nclick up 1 1\n", "error: line 2: the button is left, middle or right\n"},
        {"start\nclick left 1\n", "error: line 2: click takes a button and two coordinates\n"},
        {"start\nclick left 1 2147483648\n", "error: line 2: coordinates are 32-bit whole numbers\n"},
        {"start\nclick left 1.5 2\n", "error: line 2: coordinates are 32-bit whole numbers\n"},
        {"clock -1\n", "error: line 1: clock needs a whole number from 0 to 4294967295\n"},
        {"clock 4294967296\n", "error: line 1: clock needs a whole number from 0 to 4294967295\n"},
        {"clock\n", "error: line 1: clock takes one number\n"},
        {"start now\n", "error: line 1: start takes nothing\n"},
        {"start\ndump all\n", "error: line 2: dump takes nothing\n"},
    };
    for (const Case& c : cases) {
        const ReplayRun run = replay(c.script);
        // EXPECT rather than ASSERT lets the later scripts run when one fails, and the script
        // printed tells which.
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.err, c.err) << c.script;
    }
    // The dump after the bad line must print nothing, so the output ends with the start's redraw.
    const ReplayRun partial = replay("clock 1000000000\nstart\nbogus\ndump\n");
    EXPECT_EQ(partial.out, "status 0 Новая игра...\nredraw\n") << "everything before the bad line is printed";
}

TEST(ReplayTest, AnyCoordinatesAreValid)
{
    // Each limit of a 32-bit coordinate is used once as x and once as y.
    const ReplayRun run = replay("start\nclick left -2147483648 2147483647\nclick right 2147483647 -2147483648\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "status 0 Новая игра...\nredraw\nredraw\n");
}

TEST(ReplayTest, TheClockSeedsEachDeal)
{
    const ReplayRun a = replay("clock 5\nstart\ndump\n");
    const ReplayRun b = replay("clock 6\nstart\ndump\n");
    // No clock line here: the deal must match the one under clock 0, which also shows that a seed
    // gives the same deal twice.
    const ReplayRun zero = replay("start\ndump\n");
    const ReplayRun again = replay("clock 0\nstart\ndump\n");
    EXPECT_NE(a.out, b.out);
    EXPECT_EQ(zero.out, again.out) << "the clock reads 0 until set";
}

} // namespace
} // namespace kestrune::test
