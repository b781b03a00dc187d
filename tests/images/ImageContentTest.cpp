// SPDX-License-Identifier: MIT
// What each image shows: its colours, its corner index and its pips.
#include "ImageProbe.h"

#include <gtest/gtest.h>

namespace kestrune::images {
namespace {

using test::pixelAt;
using test::rendered;

const QColor TableGreen(0, 128, 0);
const QColor BrightGreen(0, 255, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

// Both ends are included, since QRect's bottom() and right() are its last row and column. One
// pixel of the exact colour is enough.
bool holdsColour(const QImage& image, const QColor& colour, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(ImageCorners, BeyondTheCutCornersFacesAndBackAreWhitePlacesGreen)
{
    for (int index = 0; index < ImageCount; ++index) {
        SCOPED_TRACE(index);
        // The places must be numbered without a gap between these two for the range test to pick
        // them out.
        const bool place = index >= EmptyWorkImage && index <= EmptyAceImage;
        const QColor outside = place ? TableGreen : White;
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = rendered(index, ratio);
            const int right = image.width() - 1;
            const int bottom = image.height() - 1;
            EXPECT_EQ(pixelAt(image, 0, 0), outside);
            EXPECT_EQ(pixelAt(image, right, 0), outside);
            EXPECT_EQ(pixelAt(image, 0, bottom), outside);
            EXPECT_EQ(pixelAt(image, right, bottom), outside);
        }
    }
}

TEST(ImageOutline, FacesAreLinedInTheirSuitsColourPlacesInBlack)
{
    struct Case {
        int index;
        QColor line;
    };
    // The first and the last face of each suit: 0 and 12 are clubs, 13 and 25 diamonds, 26 and 38
    // hearts, 39 and 51 spades.
    const Case cases[] = {
        {0, Black}, {13, Red}, {26, Red}, {39, Black}, {12, Black}, {25, Red}, {38, Red}, {51, Black},
        {EmptyWorkImage, Black}, {EmptyStoreImage, Black}, {ExhaustedImage, Black}, {EmptyAceImage, Black},
        {CardBackImage, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const QImage image = rendered(c.index);
        EXPECT_EQ(pixelAt(image, 35, 0), c.line);
        EXPECT_EQ(pixelAt(image, 0, 48), c.line);
        EXPECT_EQ(pixelAt(image, 70, 48), c.line);
        EXPECT_EQ(pixelAt(image, 35, 95), c.line);
    }
}

TEST(PlaceImages, EachShowsItsOwnMark)
{
    // Leaves out two pixels on each side, so that the black outline is not taken for the dots.
    const QRect inside(2, 2, ImageWidth - 4, ImageHeight - 4);
    const QImage work = rendered(EmptyWorkImage);
    EXPECT_TRUE(holdsColour(work, Black, inside)) << "the dots";
    EXPECT_FALSE(holdsColour(work, BrightGreen, inside));

    const QImage store = rendered(EmptyStoreImage);
    EXPECT_EQ(pixelAt(store, 35, 48), TableGreen) << "a ring is hollow";
    EXPECT_TRUE(holdsColour(store, BrightGreen, QRect(58, 46, 5, 4))) << "the ring's right side";

    const QImage exhausted = rendered(ExhaustedImage);
    EXPECT_EQ(pixelAt(exhausted, 35, 48), BrightGreen) << "the X crosses in the middle";
    EXPECT_TRUE(holdsColour(exhausted, BrightGreen, QRect(6, 6, 6, 6))) << "and reaches the corners";

    const QImage ace = rendered(EmptyAceImage);
    EXPECT_TRUE(holdsColour(ace, BrightGreen, QRect(3, 3, 25, 25))) << "the A at the top left";
    EXPECT_FALSE(holdsColour(ace, BrightGreen, QRect(30, 40, 38, 50)));
    EXPECT_TRUE(holdsColour(ace, Black, QRect(30, 40, 38, 50))) << "dotted like the work place";
}

TEST(PlaceImages, BackHasRedRosesAndGreenLeavesOnBlack)
{
    const QImage back = rendered(CardBackImage);
    int red = 0;
    int green = 0;
    int black = 0;
    for (int y = 4; y < ImageHeight - 4; ++y) {
        for (int x = 4; x < ImageWidth - 4; ++x) {
            const QColor c = back.pixelColor(x, y);
            // Each comparison adds 0 or 1. Red and green allow for shades while black must be
            // exact, so mixed pixels may count for none.
            red += c.red() > 150 && c.green() < 80;
            green += c.green() > 100 && c.red() < 80;
            black += c == Black;
        }
    }
    // The number of pixels the loops visit, so the limits are shares: over a tenth red, a
    // thirtieth green and a fifth black.
    const int area = (ImageWidth - 8) * (ImageHeight - 8);
    EXPECT_GT(red, area / 10);
    EXPECT_GT(green, area / 30);
    EXPECT_GT(black, area / 5);
}

// The corner index: the rank mark over the suit sign, in the suit's colour,
// big enough to read at ratio 1.
TEST(FaceIndex, MarkIsTallAndInThePureSuitColour)
{
    const QRect mark(2, 3, 13, 14);
    for (int index = 0; index < FaceCount; ++index) {
        SCOPED_TRACE(index);
        const QImage image = rendered(index);
        // Whole division gives the suit: 27 / 13 = 2, a heart, and suits 1 and 2 are the red ones.
        const int suit = index / FaceRanks;
        EXPECT_GE(test::inkHeight(image, mark), 10);
        const QColor ink = suit == 1 || suit == 2 ? Red : Black;
        const QColor other = suit == 1 || suit == 2 ? Black : Red;
        EXPECT_TRUE(holdsColour(image, ink, mark));
        EXPECT_FALSE(holdsColour(image, other, mark));
        EXPECT_TRUE(holdsColour(image, ink, QRect(3, 18, 10, 10))) << "the suit sign below the mark";
    }
}

TEST(FaceIndex, BottomRightIsTheTopLeftTurnedRound)
{
    for (const int index : {0, 9, 14, 27, 50}) {
        SCOPED_TRACE(index);
        const QImage image = rendered(index, 2.0);
        const QRect corner(0, 0, 30, 56);
        const QImage topLeft = image.copy(corner);
        // Mirroring both ways is a half turn, which brings the lower right corner into the top
        // left's position.
        const QImage bottomRight =
            image.copy(corner.translated(image.width() - corner.width(), image.height() - corner.height()))
                .mirrored(true, true);
        int differing = 0;
        for (int y = 0; y < corner.height(); ++y)
            for (int x = 0; x < corner.width(); ++x)
                differing += test::isInk(topLeft.pixel(x, y)) != test::isInk(bottomRight.pixel(x, y));
        // 30 * 56 / 100 = 16 in whole numbers, so at most 15 pixels may differ.
        EXPECT_LT(differing, corner.width() * corner.height() / 100);
    }
}

// Between the corner indices a face shows one piece of ink per pip: the ace
// one sign, the two to the ten as many as their number.
TEST(FacePips, EachCardShowsItsNumberOfPips)
{
    // Columns 15 to 55 and rows 4 to 91 at ratio 1, doubled; the corner marks end before column
    // 15.
    const QRect middle(2 * 15, 2 * 4, 2 * 41, 2 * 88);
    for (int suit = 0; suit < 4; ++suit) {
        // Ranks count from 0, so 0 to 9 are the ace to the ten; the courts have pictures and are
        // tested on their own.
        for (int rank = 0; rank <= 9; ++rank) {
            SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << rank);
            EXPECT_EQ(test::inkBlobs(rendered(suit * FaceRanks + rank, 2.0), middle), rank + 1);
        }
    }
}

// The faces come in the order clubs, diamonds, hearts, spades: each ace's
// sign has its suit's shape. A diamond is taller than wide, a heart wider
// than tall; a club is round at the top, a spade pointed.
TEST(FaceOrder, EachAceShowsItsSuitsSign)
{
    struct Case {
        int suit;
        qreal minAspect;
        qreal maxAspect;
        // Share of the sign's width that its ink spans near the top, small for a point and large
        // for a round head.
        qreal minTop;
        qreal maxTop;
    };
    // The club and the spade have the same aspect limits, so only the top share tells them apart.
    const Case cases[] = {
        {0, 0.85, 1.1, 0.25, 0.6},
        {1, 0.6, 0.85, 0.0, 0.2},
        {2, 1.0, 1.25, 0.5, 1.0},
        {3, 0.85, 1.1, 0.0, 0.2},
    };
    const QRect middle(2 * 15, 2 * 20, 2 * 41, 2 * 56);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suit);
        const QImage image = rendered(c.suit * FaceRanks, 2.0);
        // Starts null; uniting it with each ink pixel grows it to their bounding box.
        QRect ink;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (test::isInk(image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        const qreal aspect = qreal(ink.width()) / ink.height();
        EXPECT_GT(aspect, c.minAspect);
        EXPECT_LT(aspect, c.maxAspect);

        // A twelfth of the way down: for ink 48 rows high, 4 rows below its top.
        const int row = ink.top() + ink.height() / 12;
        // The ends start swapped, so the first ink pixel sets both; on a sign more than a pixel
        // wide, a row without ink gives a share of 0.
        int left = ink.right();
        int right = ink.left();
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (test::isInk(image.pixel(x, row))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
        // Measured between the outermost ink pixels, so a gap between a heart's lobes counts: x 60
        // to 71 on a sign 40 wide is 12 / 40 = 0.3.
        const qreal top = qreal(qMax(0, right - left + 1)) / ink.width();
        EXPECT_GT(top, c.minTop);
        EXPECT_LT(top, c.maxTop);
    }
}

TEST(FaceCourts, JackQueenAndKingDifferAcrossTheirPicture)
{
    const QRect picture(16, 11, 39, 74);
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        // Only courts of one suit are compared, so the suit's colour cannot make the difference.
        const QImage jack = rendered(suit * FaceRanks + 10).copy(picture);
        const QImage queen = rendered(suit * FaceRanks + 11).copy(picture);
        const QImage king = rendered(suit * FaceRanks + 12).copy(picture);
        const auto share = [&picture](const QImage& a, const QImage& b) {
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            // Whole percent, rounded down: of 39 * 74 = 2886 pixels, 607 differing give 21 and
            // pass, 606 give 20 and fail.
            return differing * 100 / (picture.width() * picture.height());
        };
        EXPECT_GT(share(jack, queen), 20);
        EXPECT_GT(share(queen, king), 20);
        EXPECT_GT(share(jack, king), 20);
    }
}

} // namespace
} // namespace kestrune::images
