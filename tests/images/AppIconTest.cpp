// SPDX-License-Identifier: MIT
#include "images/AppIcon.h"
#include "images/CardImages.h"
#include "images/IconSvg.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kestrune::images {
namespace {

TEST(AppIcon, OffersTheInstalledSizes)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48})
        EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size)) << size;
}

// Two cards on a clear ground: red for the diamonds behind, black for the
// spades in front, at every size.
TEST(AppIcon, ShowsARedCardBehindABlackOne)
{
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage image = paintIcon(size).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0) << "clear where no card is";
        EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0);
        int red = 0;
        int black = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c == QColor(255, 0, 0);
                black += c == QColor(0, 0, 0);
            }
        }
        EXPECT_GT(red, size / 2);
        EXPECT_GT(black, size / 2);
        // The front card covers the back one's lower right.
        const QColor middle = image.pixelColor(size * 3 / 4, size * 3 / 4);
        EXPECT_NE(middle, QColor(255, 0, 0));
    }
}

// The scalable icon is well-formed SVG with one path per shape, each path's
// data made only of the commands the writer knows.
TEST(AppIcon, SvgHoldsEveryShape)
{
    QXmlStreamReader reader(iconSvg());
    int paths = 0;
    bool sawSvg = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("svg")) {
            sawSvg = true;
            EXPECT_EQ(reader.attributes().value("viewBox"), QLatin1String("0 0 48 48"));
        } else if (reader.name() == QLatin1String("path")) {
            ++paths;
            const QString data = reader.attributes().value("d").toString();
            EXPECT_TRUE(data.startsWith(u'M')) << data.toStdString();
            for (const QChar c : data)
                EXPECT_TRUE(c.isDigit() || QStringLiteral("MLCZ .-").contains(c)) << data.toStdString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(sawSvg);
    EXPECT_EQ(paths, iconShapes(48).size());
}

} // namespace
} // namespace kestrune::images
