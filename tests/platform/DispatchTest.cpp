// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include "platform/Dispatch.h"

#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrune::test {
namespace {

// Checks what platform::dispatch does with a handler that throws: the exception does not reach the
// caller, and the box that reports it opens later, from the event loop. Each test therefore keeps
// a BoxWatcher alive to answer the box, and runs events through qWaitFor before it reads what was
// seen.
TEST(Dispatch, FaultIsShownAfterTheHandlerAndTheProgramGoesOn)
{
    BoxWatcher watcher;
    bool after = false;
    platform::dispatch([] { throw std::runtime_error("сбой"); });
    after = true;
    // Not while the event that failed is still being handled.
    EXPECT_TRUE(watcher.seen().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.seen().empty(); }));

    EXPECT_TRUE(after);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].caption, QStringLiteral("Kestrune"));
    EXPECT_EQ(watcher.seen()[0].text, QStringLiteral("сбой"));
    EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::Critical);

    int runs = 0;
    platform::dispatch([&] { ++runs; });
    // Waiting leaves open whether the handler runs at once or from the loop; the box count must
    // stay at 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }));
    EXPECT_EQ(watcher.seen().size(), 1u);
}

TEST(Dispatch, FaultOfAnotherKindGivesABoxWithoutText)
{
    BoxWatcher watcher;
    // An int carries no message, so only the icon tells of the fault.
    platform::dispatch([] { throw 7; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.seen().empty(); }));
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_TRUE(watcher.seen()[0].text.isEmpty());
    EXPECT_EQ(watcher.seen()[0].icon, QMessageBox::Critical);
}

TEST(Dispatch, EachFaultGetsItsOwnBox)
{
    BoxWatcher watcher;
    platform::dispatch([] { throw std::runtime_error("первый"); });
    // No events run between the two calls, so the first fault is still waiting when the second
    // comes. Neither may replace the other, and they must be shown in the order thrown.
    platform::dispatch([] { throw std::runtime_error("второй"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.seen().size() == 2; }));
    ASSERT_EQ(watcher.seen().size(), 2u);
    EXPECT_EQ(watcher.seen()[0].text, QStringLiteral("первый"));
    EXPECT_EQ(watcher.seen()[1].text, QStringLiteral("второй"));
}

} // namespace
} // namespace kestrune::test
