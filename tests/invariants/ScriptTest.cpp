// SPDX-License-Identifier: MIT
#include "Script.h"

#include <gtest/gtest.h>

namespace kestrune::proof {
namespace {

// Runs parseScript and formatScript over a table of short texts, each with the form it should be
// written back in. An accepted text is parsed, formatted, parsed again and formatted again, and
// both results must match that form, so comments, blank lines, tabs and carriage returns drop out
// on the first pass.
struct ScriptCase {
    const char* text;
    // The script written back one command a line, or nullptr when refused.
    const char* formatted;
};

class ScriptParsing : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptParsing, ReadsWhatTheReplayDriverReads)
{
    const ScriptCase& c = GetParam();
    const auto script = parseScript(c.text);
    // Only nullptr means refused; an empty string is the form of an accepted script with no
    // commands.
    if (!c.formatted) {
        EXPECT_FALSE(script) << c.text;
        return;
    }
    ASSERT_TRUE(script) << c.text;
    EXPECT_EQ(formatScript(*script), c.formatted);
    // What is written must read back the same.
    const auto again = parseScript(formatScript(*script));
    ASSERT_TRUE(again);
    EXPECT_EQ(formatScript(*again), c.formatted);
}

// The number cases sit on the edges: coordinates run from -2147483648 to 2147483647 and the clock
// from 0 to 4294967295, and one past the upper end is refused.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptParsing, ::testing::Values(
    ScriptCase{"", ""},
    ScriptCase{"clock 1000000000\nstart\nclick left 730 60\ndump\n", "clock 1000000000\nstart\nclick left 730 60\ndump\n"},
    ScriptCase{"# a comment\n\n  clock\t7 \r\nstart\r\nnew", "clock 7\nstart\nnew\n"},
    ScriptCase{"start\nclick middle -5 2147483647\nclick right 0 -2147483648\n",
               "start\nclick middle -5 2147483647\nclick right 0 -2147483648\n"},
    ScriptCase{"clock 4294967295\n", "clock 4294967295\n"},
    ScriptCase{"start\n#click left\nclock 0\n", "start\nclock 0\n"},
    ScriptCase{"click left 1 1\nstart\n", nullptr},
    ScriptCase{"start\nstart\n", nullptr},
    ScriptCase{"start\nclick up 1 1\n", nullptr},
    ScriptCase{"start\nclick left 1\n", nullptr},
    ScriptCase{"start\nclick left 1 2147483648\n", nullptr},
    ScriptCase{"start\nclick left +1 1\n", nullptr},
    ScriptCase{"clock -1\n", nullptr},
    ScriptCase{"clock 4294967296\n", nullptr},
    ScriptCase{"start now\n", nullptr},
    ScriptCase{"start\nnew game\n", nullptr},
    ScriptCase{"start\nundo\n", nullptr},
    ScriptCase{"dump\n", nullptr}));

} // namespace
} // namespace kestrune::proof
