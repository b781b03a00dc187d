// SPDX-License-Identifier: MIT
#include "FontMarks.h"

#include "images/MarkOutline.h"

#include <QFont>
#include <QTransform>

namespace kestrune::rankmarks {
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

FontMark layOut(const QFont& font, std::string_view text, const QRectF& capital)
{
    const qreal scale = 1 / capital.height();
    // Glyphs are set by their ink, a tenth of the capitals' height apart,
    // not by their advances: "10" has to fit the narrow corner.
    const qreal gap = capital.height() / 10;
    QPainterPath line;
    qreal pen = 0;
    for (const char character : text) {
        const QPainterPath shape = glyph(font, QChar::fromLatin1(character));
        const QRectF ink = shape.boundingRect();
        line.addPath(shape.translated(pen - ink.left(), -capital.top()));
        pen += ink.width() + gap;
    }
    return {QTransform::fromScale(scale, scale).map(line), (pen - gap) * scale};
}

} // namespace

std::array<FontMark, 13> fontMarks()
{
    const QFont font = markFont();
    const QRectF capital = glyph(font, u'H').boundingRect();
    std::array<FontMark, 13> marks;
    for (int rank = 0; rank < images::RankCount; ++rank)
        marks[static_cast<std::size_t>(rank)] = layOut(font, images::RankMarkTexts[static_cast<std::size_t>(rank)], capital);
    return marks;
}

} // namespace kestrune::rankmarks
