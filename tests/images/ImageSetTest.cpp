// SPDX-License-Identifier: MIT
// The set as a whole: sizes, opacity, every image its own, sharp at ratio 2.
#include "ImageProbe.h"

#include <gtest/gtest.h>

#include <QList>

namespace kestrune::images {
namespace {

using test::rendered;

class ImageSetTest : public testing::TestWithParam<qreal> {};

TEST_P(ImageSetTest, EveryImageIsCardSizedAndOpaque)
{
    const qreal ratio = GetParam();
    for (int index = 0; index < ImageCount; ++index) {
        SCOPED_TRACE(index);
        const QPixmap pixmap = paintCardImage(index, ratio);
        // At a fractional ratio the device pixels round to whole ones.
        EXPECT_NEAR(pixmap.deviceIndependentSize().width(), ImageWidth, 0.5 / ratio);
        EXPECT_NEAR(pixmap.deviceIndependentSize().height(), ImageHeight, 0.5 / ratio);
        EXPECT_EQ(pixmap.size(), QSize(qRound(ImageWidth * ratio), qRound(ImageHeight * ratio)));
        const QImage image = rendered(index, ratio);
        bool opaque = true;
        for (int y = 0; y < image.height() && opaque; ++y)
            for (int x = 0; x < image.width() && opaque; ++x)
                opaque = qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque);
    }
}

TEST_P(ImageSetTest, NoTwoImagesAlike)
{
    QList<QImage> images;
    for (int index = 0; index < ImageCount; ++index)
        images.append(rendered(index, GetParam()));
    for (int a = 0; a < ImageCount; ++a)
        for (int b = a + 1; b < ImageCount; ++b)
            EXPECT_NE(images[a], images[b]) << "images " << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(Ratios, ImageSetTest, testing::Values(1.0, 1.5, 2.0));

TEST(ImageSharpness, RatioTwoIsDrawnAnewNotEnlarged)
{
    for (int index = 0; index < ImageCount; ++index) {
        SCOPED_TRACE(index);
        const QImage small = rendered(index, 1.0);
        const QImage large = rendered(index, 2.0);
        ASSERT_EQ(large.size(), QSize(2 * ImageWidth, 2 * ImageHeight));
        EXPECT_NE(large, small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

TEST(ImageSharpness, OutlineStaysOneLogicalPixelAtRatioTwo)
{
    // The top edge of a face: two device rows of line, then paper.
    const QImage large = rendered(39, 2.0);
    EXPECT_EQ(large.pixelColor(70, 0), QColor(Qt::black));
    EXPECT_EQ(large.pixelColor(70, 1), QColor(Qt::black));
    EXPECT_EQ(large.pixelColor(70, 2), QColor(Qt::white));
}

} // namespace
} // namespace kestrune::images
