// SPDX-License-Identifier: MIT
#include "images/RankMarks.h"

#include <QFont>
#include <QTransform>

#include <array>

namespace kestrune::images {
namespace {

constexpr int RankCount = 13;

QFont markFont()
{
    // Large, so the outlines carry their full detail before they are scaled.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(100);
    font.setWeight(QFont::Bold);
    font.setStretch(QFont::Condensed);
    return font;
}

QPainterPath glyph(const QFont& font, QChar character)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(character));
    return path;
}

// A mark laid out once: capitals one unit high from y = 0, starting at x = 0.
struct UnitMark {
    QPainterPath path;
    qreal width = 0;
};

UnitMark layOut(const QFont& font, const QString& text, const QRectF& capital)
{
    const qreal scale = 1 / capital.height();
    // Glyphs are set by their ink, a tenth of the capitals' height apart,
    // not by their advances: "10" has to fit the narrow corner.
    const qreal gap = capital.height() / 10;
    QPainterPath line;
    qreal pen = 0;
    for (const QChar character : text) {
        const QPainterPath shape = glyph(font, character);
        const QRectF ink = shape.boundingRect();
        line.addPath(shape.translated(pen - ink.left(), -capital.top()));
        pen += ink.width() + gap;
    }
    return {QTransform::fromScale(scale, scale).map(line), (pen - gap) * scale};
}

// Font outlines are slow to make, so each mark is made once.
const std::array<UnitMark, RankCount>& unitMarks()
{
    static const std::array<UnitMark, RankCount> marks = [] {
        const QFont font = markFont();
        const QRectF capital = glyph(font, u'H').boundingRect();
        std::array<UnitMark, RankCount> laidOut;
        for (int rank = 0; rank < RankCount; ++rank)
            laidOut[rank] = layOut(font, rankMark(rank), capital);
        return laidOut;
    }();
    return marks;
}

} // namespace

QString rankMark(int rank)
{
    static const char* const marks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(marks[qBound(0, rank, RankCount - 1)]);
}

QPainterPath rankMarkPath(int rank, qreal centreX, qreal top, qreal capHeight, qreal maxWidth)
{
    const UnitMark& mark = unitMarks()[qBound(0, rank, RankCount - 1)];
    const qreal width = mark.width * capHeight;
    const qreal squeeze = width > maxWidth ? maxWidth / width : 1.0;
    QTransform place;
    place.translate(centreX - width * squeeze / 2, top);
    place.scale(capHeight * squeeze, capHeight);
    return place.map(mark.path);
}

} // namespace kestrune::images
