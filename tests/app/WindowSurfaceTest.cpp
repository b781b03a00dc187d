// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "images/CardImages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace kestrune::test {
namespace {

// Checks the main window's frame, menus, layout and reaction to resizing, by reading its Qt
// widgets and by sending releases to it. Sizes and positions are in the window's logical units.
// After a resize the tests wait until the status bar has reached the bottom edge, because the new
// layout arrives through the event loop and earlier measurements or clicks would meet the old one.
class WindowSurfaceTest : public WindowFixture, public ::testing::Test {};

TEST_F(WindowSurfaceTest, TitleIsExactlyTheGamesName)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Пасьянс -=Kestrune=-"));
    // A display name would be appended to the title by the window system.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST_F(WindowSurfaceTest, WindowAndOwnerlessBoxesGetTheIconOnceTheTableIsShown)
{
    // The icon need not be there at once, so the test waits for it. Windows without an icon of
    // their own, such as ownerless boxes, take the application's, which is checked next.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

TEST_F(WindowSurfaceTest, MinimiseButtonButNoMaximiseButton)
{
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(WindowSurfaceTest, MenuHasTheGameAndHelpCommandsInOrder)
{
    struct Entry {
        QString title;
        QStringList items;
    };
    const Entry expected[] = {
        {QStringLiteral("Игра"), {QStringLiteral("Новая игра"), QStringLiteral("Выход")}},
        {QStringLiteral("Справка"), {QStringLiteral("Правила"), QStringLiteral("О...")}},
    };
    const auto top = window.menuBar()->actions();
    // The loop indexes the two expected entries by n, so a third menu must stop the test here.
    ASSERT_EQ(top.size(), 2);
    for (qsizetype n = 0; n < top.size(); ++n) {
        const Entry& entry = expected[n];
        EXPECT_EQ(top[n]->text(), entry.title);
        // An assertion, since the menu is dereferenced right after.
        ASSERT_NE(top[n]->menu(), nullptr);
        QStringList items;
        for (const QAction* item : top[n]->menu()->actions()) {
            items << item->text();
            EXPECT_TRUE(item->isEnabled());
            // The menu commands have no keyboard shortcuts.
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
        // Comparing whole lists checks order and number along with the names.
        EXPECT_EQ(items, entry.items);
    }
}

TEST_F(WindowSurfaceTest, TableStartsBelowTheMenuBarAndShowsWhole)
{
    // QRect::bottom() is the last row inside, top plus height less 1. Adding 1 gives the first row
    // below the menu bar.
    const int menuBottom = window.menuBar()->geometry().bottom() + 1;
    EXPECT_EQ(surface->mapTo(&window, QPoint(0, 0)), QPoint(0, menuBottom));
    EXPECT_EQ(window.width(), 785);
    // Everything under the menu bar is counted, the status bar included.
    EXPECT_EQ(window.height() - menuBottom, 492);
    EXPECT_GE(surface->width(), layout::TableWidth);
    EXPECT_GE(surface->height(), layout::TableHeight);
    EXPECT_EQ(surface->color(), QColor(0, 128, 0));
}

TEST_F(WindowSurfaceTest, StatusBarAlongTheBottomWithItsTwoPanels)
{
    EXPECT_EQ(statusBar->height(), 19);
    // Rows count from 0, so the last row of the window is its height less 1.
    EXPECT_EQ(statusBar->geometry().bottom(), window.height() - 1);
    EXPECT_EQ(statusBar->panel(0)->width(), 300);
    EXPECT_GT(statusBar->panel(1)->geometry().left(), statusBar->panel(0)->geometry().right());
    EXPECT_TRUE(statusBar->isSizeGripEnabled());
}

TEST_F(WindowSurfaceTest, ResizingMovesNothing)
{
    // Taken before the resize, to compare with the same table point afterwards.
    const QPoint aceRowPlace = surface->mapTo(&window, QPoint(15, 15));
    window.resize(500, 260);
    // The bar's arrival at the new bottom edge marks the end of the layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusBar->geometry().bottom() == window.height() - 1; }));
    EXPECT_EQ(surface->mapTo(&window, QPoint(15, 15)), aceRowPlace);
    EXPECT_EQ(statusBar->geometry().bottom(), window.height() - 1);
    EXPECT_EQ(statusBar->panel(0)->width(), 300);

    // The part of the table still inside the window keeps answering.
    release(inside(layout::workZonePlace(1)));
    EXPECT_TRUE(form.game().selection().held());
}

TEST_F(WindowSurfaceTest, ReleasesOnTheStatusBarReachNothingEvenOverAPile)
{
    // Small enough for the status bar to lie where work-zone pile 6 answers.
    window.resize(500, window.menuBar()->height() + 19 + 230);
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusBar->geometry().bottom() == window.height() - 1; }));
    // A point 50 across and 5 down inside the bar.
    const QPoint onBar = statusBar->mapTo(&window, QPoint(50, 5));
    // The same point in table coordinates. The bar's top is 230 below the menu bar, so this is
    // (50, 235), 18 below the top of the card rectangle at (15, 217).
    const QPoint onTable = onBar - surface->mapTo(&window, QPoint(0, 0));
    // If the point missed the pile, an unheld card would say nothing about the bar.
    ASSERT_TRUE(layout::inCardRect({15, 217}, onTable.x(), onTable.y())) << onTable.y();

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onBar);
    EXPECT_FALSE(form.game().selection().held());
    // A release on the table itself still picks up, so the game was listening all along.
    release(inside(layout::workZonePlace(1)));
    EXPECT_TRUE(form.game().selection().held());
}

TEST_F(WindowSurfaceTest, ImagesAreKeptAtTheWindowsPixelRatio)
{
    const qreal ratio = window.devicePixelRatioF();
    // Image 0 is read below, so the list must be filled first.
    ASSERT_EQ(form.images().count(), images::ImageCount);
    EXPECT_EQ(form.images().devicePixelRatio(), ratio);
    // The pixmap's own size is checked too, since the ratio the list reports does not show what
    // was painted.
    EXPECT_EQ(platform::qt::pixmap(form.images(), 0).size(),
              QSize(qRound(images::ImageWidth * ratio), qRound(images::ImageHeight * ratio)));
}

TEST_F(WindowSurfaceTest, ExitClosesTheWindow)
{
    choose("Exit");
    // The window closes through the event loop, so the test waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

} // namespace
} // namespace kestrune::test
