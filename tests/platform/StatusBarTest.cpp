// SPDX-License-Identifier: MIT
#include "platform/qt/StatusBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrune::test {
namespace {

using platform::qt::StatusBar;

// Checks a two-panel status bar inside a main window that is really shown. The fixture builds
// window and bar anew for each test, so a text or width set in one test can't reach the next. The
// tests change the bar through its Qt methods or the toolkit-neutral interface and read the result
// back from the labels. Layout follows such changes through events, so a test that measures has to
// let these run first.
class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest()
    {
        bar = new StatusBar;
        bar->setFirstPanelWidth(300);
        // The window takes ownership of the bar here and deletes it, so the fixture has no delete
        // of its own.
        window.setStatusBar(bar);
        window.setCentralWidget(new QWidget);
        window.resize(785, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QMainWindow window;
    StatusBar* bar = nullptr;
};

TEST_F(StatusBarTest, FirstPanelHasItsWidthAtTheLeftAndTheSecondTakesTheRest)
{
    const QLabel* first = bar->panel(0);
    const QLabel* second = bar->panel(1);
    // Shown is not yet laid out: wait for the panels to stand side by side.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->geometry().left() > first->geometry().right(); }));
    EXPECT_EQ(first->width(), 300);
    EXPECT_LT(first->geometry().left(), 10);
    EXPECT_GT(second->geometry().left(), first->geometry().right());
    // Up to the size grip at the right end.
    EXPECT_GT(second->geometry().right(), bar->width() - 40);
    EXPECT_TRUE(bar->isSizeGripEnabled());

    // The 285 pixels lost must all come out of the second panel: the first stays 300 wide, and in
    // a bar 500 wide the second still has to end beyond 460.
    window.resize(500, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->width() <= 500; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(first->width(), 300);
    EXPECT_GT(second->geometry().right(), bar->width() - 40);
}

TEST_F(StatusBarTest, EachPanelKeepsItsTextUntilItIsSetAgain)
{
    // As the window sets them: UTF-8, through the toolkit-neutral bar.
    platform::StatusBar& neutral = *bar;
    EXPECT_TRUE(bar->panelText(0).isEmpty());
    EXPECT_TRUE(bar->panelText(1).isEmpty());
    neutral.setText(0, "Новая игра...");
    neutral.setText(1, "Зацикливание");
    // The first panel is set again after the second, to show that this replaces only its own text.
    neutral.setText(0, "Игра окончена...");
    EXPECT_EQ(bar->panelText(0), QStringLiteral("Игра окончена..."));
    EXPECT_EQ(bar->panelText(1), QStringLiteral("Зацикливание"));
    EXPECT_EQ(neutral.text(1), "Зацикливание");
}

TEST_F(StatusBarTest, LongTextIsCutOffInsteadOfWideningThePanelAndShownWholeByThePointer)
{
    // In 300 pixels, 200 characters would have 1.5 pixels each, so the text can't fit.
    const QString hint(200, QLatin1Char('x'));
    bar->setPanelText(0, hint);
    // The new text asks for a new layout; carry it out before looking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(bar->panel(0)->width(), 300);
    EXPECT_EQ(bar->panel(0)->toolTip(), hint);
}

TEST_F(StatusBarTest, ThereAreOnlyTwoPanels)
{
    EXPECT_THROW(bar->setPanelText(2, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(bar->setPanelText(-1, QStringLiteral("x")), std::out_of_range);
    platform::StatusBar& neutral = *bar;
    EXPECT_THROW(neutral.setText(2, "x"), std::out_of_range);
    EXPECT_THROW(neutral.text(2), std::out_of_range);
}

} // namespace
} // namespace kestrune::test
