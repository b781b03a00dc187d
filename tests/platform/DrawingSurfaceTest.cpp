// SPDX-License-Identifier: MIT
#include "BoxWatcher.h"

#include "platform/qt/DrawingSurface.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace kestrune::test {
namespace {

using platform::qt::DrawingSurface;
using platform::MouseButton;

// Drives a real, visible DrawingSurface with simulated clicks and grabs of its picture. The
// fixture sets a green background and a mouse-up handler that stores each reported release here,
// so tests compare what came out with what was sent in. Paint handlers are set by the tests that
// need them, and faults thrown in handlers are picked up through a BoxWatcher once events run.
struct Release {
    MouseButton button;
    int x;
    int y;
};

class DrawingSurfaceTest : public ::testing::Test {
protected:
    DrawingSurfaceTest()
    {
        surface.resize(200, 150);
        surface.setColor(QColor(0, 128, 0));
        surface.onMouseUp([this](MouseButton button, int x, int y) { releases.push_back({button, x, y}); });
        surface.show();
        // The tests start only when the window is on screen, since before that it may get no paint
        // events.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&surface));
    }

    DrawingSurface surface;
    std::vector<Release> releases;
};

TEST_F(DrawingSurfaceTest, ReportsLeftRightAndMiddleReleasesAtTheirPoint)
{
    struct Case {
        Qt::MouseButton qt;
        MouseButton reported;
    };
    const Case cases[] = {
        {Qt::LeftButton, MouseButton::Left},
        {Qt::RightButton, MouseButton::Right},
        {Qt::MiddleButton, MouseButton::Middle},
    };
    for (const Case& each : cases) {
        releases.clear();
        // A click is a press and a release, so exactly one entry shows that the press was not
        // reported as well.
        QTest::mouseClick(&surface, each.qt, {}, QPoint(16, 110));
        ASSERT_EQ(releases.size(), 1u);
        EXPECT_EQ(releases[0].button, each.reported);
        EXPECT_EQ(releases[0].x, 16);
        EXPECT_EQ(releases[0].y, 110);
    }
}

TEST_F(DrawingSurfaceTest, OtherButtonsAndPressesReachNothing)
{
    for (Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton4})
        QTest::mouseClick(&surface, button, {}, QPoint(30, 30));
    // The press alone must leave the list empty; the release that follows adds the one entry,
    // which shows the surface was listening all along.
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(releases.empty());
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(releases.size(), 1u);
}

TEST_F(DrawingSurfaceTest, BackgroundIsItsColourAndThePaintHandlerDrawsOnTheCanvas)
{
    QPixmap white(10, 10);
    white.fill(Qt::white);
    // Empty until the handler runs, so a handler that was never called can be told from one that
    // found the canvas not painting.
    std::optional<bool> paintingInHandler;
    surface.onPaint([&] {
        paintingInHandler = surface.canvas().painting();
        surface.canvas().drawPixmap(50, 40, white);
    });
    // grab paints the widget before it returns, so the handler has run by the next line.
    const QImage shot = surface.grab().toImage();
    ASSERT_TRUE(paintingInHandler.has_value());
    EXPECT_TRUE(*paintingInHandler);
    EXPECT_FALSE(surface.canvas().painting());
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::white));
    // The pixmap covers x 50 to 59 and y 40 to 49: this is its last pixel, and (60, 50) is the
    // first one diagonally outside.
    EXPECT_EQ(shot.pixelColor(59, 49), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(60, 50), QColor(0, 128, 0));
}

TEST_F(DrawingSurfaceTest, DrawingOutsideAPaintAsksForOne)
{
    // Up to date first, with no repaint still on its way.
    surface.repaint();
    QCoreApplication::processEvents();
    int paints = 0;
    surface.onPaint([&] { ++paints; });
    QPixmap dot(1, 1);
    surface.canvas().drawPixmap(0, 0, dot);
    // The call itself must not paint; the paint it asks for comes with later events. One or more
    // is accepted then, as the window system may ask for paints of its own.
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints >= 1; }));
}

TEST_F(DrawingSurfaceTest, FaultInAHandlerIsShownAndTheSurfaceGoesOnWorking)
{
    BoxWatcher watcher;
    bool fail = true;
    surface.onMouseUp([&](MouseButton, int, int) {
        if (fail)
            throw std::runtime_error("сбой при отпускании");
        releases.push_back({MouseButton::Left, 0, 0});
    });
    surface.onPaint([] { throw std::runtime_error("сбой при рисовании"); });
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(10, 10));
    const QImage shot = surface.grab().toImage();
    // At least two, since any further repaint fails as well and can add a box. The click comes
    // before the grab, so its fault is shown first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.seen().size() >= 2; }));
    EXPECT_EQ(watcher.seen()[0].text, QStringLiteral("сбой при отпускании"));
    EXPECT_EQ(watcher.seen()[1].text, QStringLiteral("сбой при рисовании"));
    // The background is there although the paint handler threw.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 128, 0));

    fail = false;
    // The failing paint handler is taken away, so only the mouse handler is left to test. The
    // first click threw before its push_back, which is why one release is expected in the end.
    surface.onPaint({});
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(releases.size(), 1u);
}

} // namespace
} // namespace kestrune::test
