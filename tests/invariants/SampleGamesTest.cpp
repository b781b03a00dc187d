// SPDX-License-Identifier: MIT
#include "CheckedSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune::proof {
namespace {

// Plays each .replay file of the games directory through a checked session, one test a file. The
// names are gathered when the tests are registered, and each test reads its file again by name. A
// separate test plays them all to see that at least one reaches a final deal.
std::vector<std::string> sampleGames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KESTRUNE_GAMES_DIR))
        if (entry.path().extension() == ".replay")
            names.push_back(entry.path().stem().string());
    // The directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readGame(const std::string& name)
{
    std::ifstream in(std::filesystem::path(KESTRUNE_GAMES_DIR) / (name + ".replay"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SampleGame : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleGame, KeepsEveryInvariant)
{
    const auto script = parseScript(readGame(GetParam()));
    ASSERT_TRUE(script) << "kestrune-replay would refuse " << GetParam();
    CheckedSession session;
    const std::string fault = playChecked(*script, session);
    EXPECT_EQ(fault, "") << "after command " << session.played().size() << " of " << GetParam();
}

// Random play hardly ever uses up the deck and the store; without a sample
// game that does, the check of the deal that follows would never run.
TEST(SampleGames, OneRunsToAUsedUpTable)
{
    int finalDeals = 0;
    for (const std::string& name : sampleGames()) {
        CheckedSession session;
        // A script that does not parse adds nothing here; SampleGame is the test that fails for
        // it.
        if (const auto script = parseScript(readGame(name)))
            playChecked(*script, session);
        finalDeals += session.finalDeals();
    }
    EXPECT_GT(finalDeals, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, SampleGame, ::testing::ValuesIn(sampleGames()),
                         [](const auto& param) {
                             std::string name = param.param;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "long-game" becomes "long_game". Two files that differ
                             // only in such characters would clash.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

} // namespace
} // namespace kestrune::proof
