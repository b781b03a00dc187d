// SPDX-License-Identifier: MIT
#include "images/PlacePainter.h"

#include "images/CardImages.h"
#include "images/CardShape.h"
#include "images/Palette.h"
#include "images/RankMarks.h"

#include <QPainter>

namespace kestrune::images {
namespace {

// Dots on a staggered grid, each a whole logical pixel so it stays sharp.
constexpr int DotPitch = 6;

// The shared ground of every place picture. It has to be painted first, since the dots, rings and
// lines go on top of it.
void paintGreenPlace(QPainter& painter)
{
    paintCardBase(painter, palette::TableGreen, palette::TableGreen, palette::SuitBlack);
}

void paintDots(QPainter& painter)
{
    // Both loops start 5 pixels in and stop short of the far edge, which keeps the dots off the
    // outline. Rows fall at y = 5, 11, 17 and so on; even rows start at x = 5, odd ones at 5 + 6 /
    // 2 = 8.
    for (int row = 0, y = 5; y < ImageHeight - 4; ++row, y += DotPitch) {
        for (int x = row % 2 == 0 ? 5 : 5 + DotPitch / 2; x < ImageWidth - 4; x += DotPitch)
            painter.fillRect(QRectF(x, y, 1, 1), palette::SuitBlack);
    }
}

QPen brightPen(qreal width) { return QPen(palette::BrightGreen, width, Qt::SolidLine, Qt::RoundCap); }

} // namespace

void paintEmptyWork(QPainter& painter)
{
    paintGreenPlace(painter);
    paintDots(painter);
}

void paintEmptyStore(QPainter& painter)
{
    paintGreenPlace(painter);
    // Saved and restored so that the bright pen does not stay set on the caller's painter.
    painter.save();
    painter.setPen(brightPen(4));
    // Without a brush only the ring is drawn and the green inside it stays.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(ImageWidth / 2.0, ImageHeight / 2.0), 25, 25);
    painter.restore();
}

void paintExhausted(QPainter& painter)
{
    paintGreenPlace(painter);
    painter.save();
    painter.setPen(brightPen(4));
    // Keeps the ends of both diagonals, round caps included, away from the card's corners.
    const qreal inset = 7;
    painter.drawLine(QPointF(inset, inset), QPointF(ImageWidth - inset, ImageHeight - inset));
    painter.drawLine(QPointF(ImageWidth - inset, inset), QPointF(inset, ImageHeight - inset));
    painter.restore();
}

void paintEmptyAce(QPainter& painter)
{
    paintEmptyWork(painter);
    // Clear the dots under the letter so it reads cleanly.
    const QPainterPath letter = rankMarkPath(0, 14, 6, 18, 20);
    // Two pixels wider than the letter on every side, in the ground's own green, so the patch
    // shows only as missing dots.
    painter.fillRect(letter.boundingRect().adjusted(-2, -2, 2, 2), palette::TableGreen);
    painter.fillPath(letter, palette::BrightGreen);
}

} // namespace kestrune::images
