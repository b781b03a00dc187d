// SPDX-License-Identifier: MIT
// The images written at build time: the very pixels the painters draw, and
// runs that do not cover their image exactly are refused.
#include "images/AppIcon.h"
#include "images/CardArt.h"
#include "images/CardImages.h"
#include "images/PackedQImage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace kestrune::images {
namespace {

TEST(PackedImages, CardsAtRatioOneAreThePaintersOwn)
{
    ASSERT_EQ(packedCardImages().size(), static_cast<std::size_t>(ImageCount));
    for (int index = 0; index < ImageCount; ++index) {
        SCOPED_TRACE(index);
        const QImage shown = paintCardImage(index, 1.0).toImage();
        // In the screen's own format, so the first frame draws them as they are.
        EXPECT_EQ(shown.format(), QImage::Format_RGB32);
        EXPECT_EQ(shown, drawCardImage(index, 1.0).toImage().convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PackedImages, IconSizesAreThePaintersOwn)
{
    const QIcon icon = appIcon();
    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), paintIcon(size));
    }
}

// Between the sizes the next larger is scaled down; past the largest it is
// given as it is, never enlarged.
TEST(PackedImages, IconSizesBetweenComeFromTheNextLarger)
{
    const QIcon icon = appIcon();
    QList<QSize> sizes;
    for (const int size : IconSizes)
        sizes.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), sizes);
    const struct {
        int asked;
        int given;
    } cases[] = {{20, 20}, {100, 100}, {300, 256}};
    for (const auto& c : cases) {
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.given, c.given)) << c.asked;
        EXPECT_EQ(icon.pixmap(QSize(c.asked, c.asked), 1.0).size(), QSize(c.given, c.given)) << c.asked;
    }
    // Scaled down from the 24-pixel drawing, not up from the 16.
    const QImage twenty = icon.pixmap(QSize(20, 20), 1.0).toImage();
    EXPECT_EQ(twenty, paintIcon(24).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;

// A 3 x 2 image in two colours: a red top row, a blue bottom row.
TEST(PackedImages, RunsFillRowAfterRow)
{
    const std::vector<QRgb> colours = {Red, Blue};
    const std::vector<unsigned char> runs = {2, 0, 1, 1, 0, 1};
    const QImage image = unpackImage({3, 2, colours, runs}, QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image.pixel(x, 0), Red) << x;
        EXPECT_EQ(image.pixel(x, 1), Blue) << x;
    }
}

// Past 256 colours an index takes two bytes, the low one first.
TEST(PackedImages, ManyColoursTakeTwoByteIndices)
{
    std::vector<QRgb> colours(300);
    std::iota(colours.begin(), colours.end(), QRgb{0xff000000});
    const std::vector<unsigned char> runs = {0, 0x2b, 0x01, 255, 0x05, 0x00};
    const QImage image = unpackImage({257, 1, colours, runs}, QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 0), 0xff00012bu);
    EXPECT_EQ(image.pixel(1, 0), 0xff000005u);
    EXPECT_EQ(image.pixel(256, 0), 0xff000005u);
}

TEST(PackedImages, RunsThatMissTheImageAreRefused)
{
    const std::vector<QRgb> colours = {Red, Blue};
    struct Case {
        const char* what;
        std::vector<unsigned char> runs;
    };
    const Case cases[] = {
        {"one pixel short", {2, 0, 1, 1}},
        {"one pixel over", {2, 0, 3, 1}},
        {"a colour it does not have", {2, 0, 2, 2}},
        {"a run cut in half", {2, 0, 2, 1, 0}},
        {"no runs", {}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(unpackImage({3, 2, colours, c.runs}, QImage::Format_RGB32).isNull()) << c.what;
    const std::vector<unsigned char> whole = {2, 0, 2, 1};
    EXPECT_TRUE(unpackImage({3, 2, colours, whole}, QImage::Format_Indexed8).isNull()) << "not a 32-bit format";
}

} // namespace
} // namespace kestrune::images
