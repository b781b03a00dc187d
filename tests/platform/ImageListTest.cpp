// SPDX-License-Identifier: MIT
#include "platform/qt/Canvas.h"
#include "platform/qt/ImageList.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace kestrune::test {
namespace {

using platform::qt::Canvas;
using platform::ImageList;

// Image n is a 4 x 3 logical block of grey n * 40, with its top-left device
// pixel black, so a copy that was scaled up or shifted shows.
platform::Image paintBlock(int index, double ratio)
{
    // Sized in device pixels: 4 x 3 at ratio 1, 8 x 6 at ratio 2.
    QImage image(qRound(4 * ratio), qRound(3 * ratio), QImage::Format_RGB32);
    image.fill(QColor(index * 40, index * 40, index * 40));
    image.setPixelColor(0, 0, Qt::black);
    return platform::qt::fromQImage(image);
}

class ImageListTest : public ::testing::Test {
protected:
    ImageListTest()
    {
        // Nothing is painted here: the list keeps the function and calls it when an image is first
        // needed. Each call is noted in `painted`, which is how the tests count paintings.
        images.fill(3, [this](int index, double ratio) {
            painted.push_back({index, ratio});
            return paintBlock(index, ratio);
        }, 1.0);
    }

    // Draws image `index` at (2, 1) onto a 10 x 10 logical image of the ratio.
    QImage drawAt(qreal ratio, int index)
    {
        QImage target(qRound(10 * ratio), qRound(10 * ratio), QImage::Format_RGB32);
        // Set before the painter is made, so that the painter works in logical units from the
        // start.
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::white);
        QPainter painter(&target);
        // The canvas draws with this painter only until endPaint, which must come before the
        // painter goes out of scope.
        canvas.beginPaint(painter);
        images.draw(canvas, 2, 1, index);
        canvas.endPaint();
        return target;
    }

    struct Painted {
        int index;
        qreal ratio;
    };
    // Declared before the canvas, which is built on it and so must be destroyed first.
    QWidget owner;
    Canvas canvas{owner};
    ImageList images;
    std::vector<Painted> painted;
};

TEST_F(ImageListTest, EachImageIsPaintedOnceWhenFirstNeededAtTheRatioGiven)
{
    ASSERT_EQ(images.count(), 3);
    EXPECT_TRUE(painted.empty());
    // Five requests for three different images: the repeats of 2 and 0 paint nothing, which leaves
    // the order 2, 0, 1.
    for (int index : {2, 0, 2, 1, 0})
        EXPECT_EQ(platform::qt::pixmap(images, index).devicePixelRatio(), 1.0);
    ASSERT_EQ(painted.size(), 3u);
    const int order[] = {2, 0, 1};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(painted[n].index, order[n]);
        EXPECT_EQ(painted[n].ratio, 1.0);
    }
}

TEST_F(ImageListTest, DrawsTheImageAtItsLogicalPointPixelForPixel)
{
    const QImage shot = drawAt(1.0, 2);
    // Image 2 is grey 2 * 40 = 80 and covers x 2 to 5 and y 1 to 3. The checks take its black
    // corner, its last pixel and the first pixel to its right.
    EXPECT_EQ(shot.pixelColor(2, 1), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(5, 3), QColor(80, 80, 80));
    EXPECT_EQ(shot.pixelColor(6, 1), QColor(Qt::white));
    EXPECT_EQ(painted.size(), 1u);
}

TEST_F(ImageListTest, OnAScreenOfAnotherRatioTheSetIsPaintedAnewForIt)
{
    // Paints image 1 at ratio 1 first, so the draw at ratio 2 has an old copy it could wrongly
    // reuse.
    platform::qt::pixmap(images, 1);
    const QImage shot = drawAt(2.0, 1);
    EXPECT_EQ(images.devicePixelRatio(), 2.0);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_EQ(painted[1].ratio, 2.0) << "the image of ratio 1 is not reused";
    // One black device pixel, not a 2 x 2 block of a scaled-up image.
    EXPECT_EQ(shot.pixelColor(4, 2), QColor(Qt::black));
    // At ratio 2 the point (2, 1) is device pixel (4, 2), and the 8 x 6 block ends at (11, 7), so
    // (12, 8) is white again.
    EXPECT_EQ(shot.pixelColor(5, 3), QColor(40, 40, 40));
    EXPECT_EQ(shot.pixelColor(11, 7), QColor(40, 40, 40));
    EXPECT_EQ(shot.pixelColor(12, 8), QColor(Qt::white));

    // The same ratio again paints nothing. Going back to 1.0 does paint, for a third entry: the
    // first set was not kept when the ratio changed.
    drawAt(2.0, 1);
    EXPECT_EQ(painted.size(), 2u);
    drawAt(1.0, 1);
    EXPECT_EQ(images.devicePixelRatio(), 1.0);
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(painted[2].ratio, 1.0);
}

TEST(ImageListAtFractionalRatio, ImageIsCopiedWholeFromTheNearestDevicePixel)
{
    // A card-sized image at 1.5 is 107 device pixels for 71 logical ones, and
    // the point (91, 15) falls on device pixel (136.5, 22.5).
    const qreal ratio = 1.5;
    ImageList images;
    images.fill(1, [](int, double r) {
        // 71 * 1.5 = 106.5 is rounded to 107, and 96 * 1.5 is 144. Each pixel's colour is made
        // from its own coordinates, so a shift, a cut or a smoothed copy changes the picture.
        QImage image(qRound(71 * r), qRound(96 * r), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(x, y, 100));
        }
        return platform::qt::fromQImage(image);
    }, ratio);
    QImage target(300, 200, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::white);
    QWidget owner;
    Canvas canvas(owner);
    {
        // In a scope of its own, so the painter has finished before the target is read.
        QPainter painter(&target);
        canvas.beginPaint(painter);
        images.draw(canvas, 91, 15, 0);
        canvas.endPaint();
    }
    // Brought to the target's format, so that the comparison is about the pixels alone.
    const QImage expected = platform::qt::pixmap(images, 0).toImage().convertToFormat(QImage::Format_RGB32);
    // Both halves round up, 136.5 to 137 and 22.5 to 23. The copy ends at 244 by 167, well inside
    // the 300 x 200 target, and must match exactly.
    EXPECT_TRUE(target.copy(137, 23, expected.width(), expected.height()) == expected);
}

TEST_F(ImageListTest, OutsideAPaintTheRatioStays)
{
    drawAt(2.0, 1);
    // With no paint under way there is no device to take a ratio from, so the list must stay at
    // 2.0 and paint nothing new.
    images.draw(canvas, 0, 0, 1);
    EXPECT_EQ(images.devicePixelRatio(), 2.0);
    EXPECT_EQ(painted.size(), 1u);
}

} // namespace
} // namespace kestrune::test
