// SPDX-License-Identifier: MIT
// The one runner of script commands: its order, and what each command does
// through a view the caller owns.
#include "RecordingView.h"
#include "Session.h"

#include "engine/Layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kestrune::test {
namespace {

using replay::Command;

struct OrderCase {
    // Becomes part of the test's name, so it must differ from the others and use only letters,
    // digits and underscores.
    const char* name;
    std::vector<Command::Kind> before; // carried out first, each accepted
    Command::Kind next;
    const char* refusal; // "" when `next` may come
};

class CommandOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CommandOrder, OneStartFirstAndOnlyTheClockBeforeIt)
{
    RecordingView view;
    replay::Session session(view);
    for (const Command::Kind kind : GetParam().before)
        ASSERT_EQ(session.run({kind}), "");
    // Taken after the set-up commands, because an accepted start leaves events of its own.
    const std::size_t eventsBefore = view.events.size();
    EXPECT_EQ(session.run({GetParam().next}), GetParam().refusal);
    if (*GetParam().refusal) {
        EXPECT_EQ(view.events.size(), eventsBefore) << "a refused command must show nothing";
    }
}

using Kind = Command::Kind;
// SecondStart puts a new game between the two starts, to show that it does not make another start
// valid; the clock is accepted on either side of the start.
INSTANTIATE_TEST_SUITE_P(Session, CommandOrder, ::testing::Values(
    OrderCase{"ClockFirst", {}, Kind::Clock, ""},
    OrderCase{"StartFirst", {}, Kind::Start, ""},
    OrderCase{"StartAfterClocks", {Kind::Clock, Kind::Clock}, Kind::Start, ""},
    OrderCase{"ClickBeforeStart", {Kind::Clock}, Kind::Click, "start must come first"},
    OrderCase{"NewBeforeStart", {}, Kind::New, "start must come first"},
    OrderCase{"DumpBeforeStart", {}, Kind::Dump, "start must come first"},
    OrderCase{"SecondStart", {Kind::Start, Kind::New}, Kind::Start, "start given twice"},
    OrderCase{"ClockAfterStart", {Kind::Start}, Kind::Clock, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The menu's new game: the deal redraws, and the menu redraws once more.
TEST(Session, NewDealsAndRedrawsAsTheMenuDoes)
{
    RecordingView view;
    replay::Session session(view);
    ASSERT_EQ(session.run({Kind::Clock, 1000000000}), "");
    ASSERT_EQ(session.run({Kind::Start}), "");
    // The click comes first so that New replaces a game under way, not an untouched deal.
    session.run({Kind::Click, 0, MouseButton::Left, layout::DeckCentre.x, layout::DeckCentre.y});
    // Drops the events of the start and the click, leaving New's alone to compare.
    view.forget();
    ASSERT_EQ(session.run({Kind::New}), "");
    EXPECT_EQ(view.events, (std::vector<std::string>{"status 0 Новая игра...", "redraw", "redraw"}));
    // A whole deck is dealt from again: 104 - 12 - 1 = 91, one card for each work pile and one for
    // the store.
    EXPECT_EQ(session.game().deck().count(), Deck::Size - WorkZonePiles - 1);
}

TEST(Session, DumpsGoWhereTheCallerSays)
{
    RecordingView view;
    std::ostringstream dumps;
    replay::Session writing(view, &dumps);
    writing.run({Kind::Start});
    writing.run({Kind::Dump});
    // rfind from position 0 looks only at the beginning, so this checks what the dump starts with.
    EXPECT_EQ(dumps.str().rfind("deck 91 ", 0), 0u) << dumps.str();
    EXPECT_NE(dumps.str().find("\nheld -\n"), std::string::npos);

    // Without a stream a dump is still accepted, not refused.
    replay::Session silent(view);
    silent.run({Kind::Start});
    EXPECT_EQ(silent.run({Kind::Dump}), "");
}

// A reset session plays the next script as a new one would.
TEST(Session, ResetForgetsTheGameAndTheClock)
{
    RecordingView view;
    std::ostringstream reused, fresh;
    replay::Session session(view, &reused);
    session.run({Kind::Clock, 1000000000});
    session.run({Kind::Start});
    session.reset();
    EXPECT_FALSE(session.started());
    // Refused, and it must write nothing either: text left in the stream here would break the last
    // comparison.
    EXPECT_EQ(session.run({Kind::Dump}), "start must come first");
    session.run({Kind::Start});
    session.run({Kind::Dump});

    // Never given a clock, so equal dumps show that the reset dropped 1000000000 as well as the
    // game.
    replay::Session other(view, &fresh);
    other.run({Kind::Start});
    other.run({Kind::Dump});
    EXPECT_EQ(reused.str(), fresh.str());
}

} // namespace
} // namespace kestrune::test
