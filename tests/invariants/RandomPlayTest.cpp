// SPDX-License-Identifier: MIT
#include "ByteScript.h"

#include "PositionDump.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace kestrune::proof {
namespace {

std::vector<std::uint8_t> randomBytes(std::mt19937& random, std::size_t size)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

std::string dump(const Game& game)
{
    std::ostringstream out;
    dumpPosition(game, out);
    return out.str();
}

// The same stream of pseudo-random bytes the fuzz target is fed, here
// from a fixed seed, so every test run plays the same few thousand games.
TEST(RandomPlay, KeepsEveryInvariant)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> length(1, 600);
    for (int round = 0; round < 3000; ++round) {
        const auto bytes = randomBytes(random, length(random));
        CheckedSession session;
        const std::string fault = playBytes(bytes, session);
        ASSERT_EQ(fault, "") << "round " << round << ", replay script:\n" << formatScript(session.played());
    }
}

TEST(RandomPlay, RecordedScriptPlaysTheSameGame)
{
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const auto bytes = randomBytes(random, 400);
        CheckedSession fromBytes;
        ASSERT_EQ(playBytes(bytes, fromBytes), "");
        const auto script = parseScript(formatScript(fromBytes.played()));
        ASSERT_TRUE(script);
        CheckedSession fromScript;
        ASSERT_EQ(playChecked(*script, fromScript), "");
        ASSERT_TRUE(fromScript.started());
        EXPECT_EQ(dump(fromScript.game()), dump(fromBytes.game())) << "round " << round;
    }
}

// The fuzz target plays every input on one session, reset between them,
// which keeps its game's memory: a game played after another must come out
// as it does on a session of its own.
TEST(RandomPlay, SessionUsedAgainPlaysAsAFreshOne)
{
    std::mt19937 random(11);
    CheckedSession reused;
    for (int round = 0; round < 50; ++round) {
        const auto bytes = randomBytes(random, 400);
        reused.reset();
        ASSERT_EQ(playBytes(bytes, reused), "");
        CheckedSession fresh;
        ASSERT_EQ(playBytes(bytes, fresh), "");
        ASSERT_TRUE(fresh.started());
        EXPECT_EQ(formatScript(reused.played()), formatScript(fresh.played())) << "round " << round;
        EXPECT_EQ(dump(reused.game()), dump(fresh.game())) << "round " << round;
    }
}

} // namespace
} // namespace kestrune::proof
