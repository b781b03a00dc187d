// SPDX-License-Identifier: MIT
#include "images/RankMarks.h"

#include <QFont>
#include <QTransform>

namespace kestrune::images {
namespace {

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

} // namespace

QString rankMark(int rank)
{
    static const char* const marks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(marks[qBound(0, rank, 12)]);
}

QPainterPath markPath(const QString& text, qreal centreX, qreal top, qreal capHeight, qreal maxWidth)
{
    const QFont font = markFont();
    const QRectF capital = glyph(font, u'H').boundingRect();
    const qreal scale = capHeight / capital.height();
    // Glyphs are set by their ink, one pixel apart, not by their advances:
    // "10" has to fit the narrow corner.
    const qreal gap = 1.0 / scale;

    QPainterPath line;
    qreal pen = 0;
    for (const QChar character : text) {
        const QPainterPath shape = glyph(font, character);
        const QRectF ink = shape.boundingRect();
        line.addPath(shape.translated(pen - ink.left(), 0));
        pen += ink.width() + gap;
    }
    const qreal width = (pen - gap) * scale;
    const qreal squeeze = width > maxWidth ? maxWidth / width : 1.0;

    QTransform place;
    place.translate(centreX - width * squeeze / 2, top);
    place.scale(scale * squeeze, scale);
    place.translate(0, -capital.top());
    return place.map(line);
}

} // namespace kestrune::images
