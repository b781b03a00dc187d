// SPDX-License-Identifier: MIT
#include "images/BackPainter.h"

#include "images/CardImages.h"
#include "images/CardShape.h"
#include "images/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrune::images {
namespace {

// The black field, on whole pixels so its edge stays sharp.
const QRectF Field(3, 3, ImageWidth - 6, ImageHeight - 6);
const QColor Petal(214, 24, 44);
const QColor PetalShade(128, 0, 22);
const QColor PetalLight(255, 110, 120);
const QColor LeafGreen(36, 165, 60);
const QColor LeafShade(10, 90, 30);

// The roses sit on a brick pattern centred on the card, so the back is the
// same turned round.
constexpr qreal PitchX = 18;
constexpr qreal PitchY = 16;
constexpr qreal RoseRadius = 5;

// The leaf lies along the x axis, from 4 to 9.5 pixels out. Its root starts one pixel inside the
// flower's radius, so the disc painted over it leaves no gap.
QPainterPath leafShape()
{
    QPainterPath leaf;
    leaf.moveTo(RoseRadius - 1, 0);
    leaf.quadTo(RoseRadius + 2, -3, RoseRadius + 4.5, 0);
    leaf.quadTo(RoseRadius + 2, 3, RoseRadius - 1, 0);
    leaf.closeSubpath();
    return leaf;
}

// Leaves go first so that the petal disc hides their roots. Each is the same path turned about the
// rose's centre, and the inner save and restore keep one turn from adding to the next.
void paintRose(QPainter& painter, QPointF centre)
{
    static const QPainterPath leaf = leafShape();
    painter.save();
    painter.translate(centre);
    for (const int angle : {45, 135, 225, 315}) {
        painter.save();
        painter.rotate(angle);
        painter.fillPath(leaf, LeafGreen);
        painter.setPen(QPen(LeafShade, 0.5));
        painter.drawLine(QPointF(RoseRadius, 0), QPointF(RoseRadius + 3.5, 0));
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Petal);
    painter.drawEllipse(QPointF(0, 0), RoseRadius, RoseRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PetalShade, 0.6));
    // QPainter takes arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
    // arc starts at 30 degrees and sweeps 250.
    painter.drawArc(QRectF(-3, -3, 6, 6), 30 * 16, 250 * 16);
    painter.drawArc(QRectF(-1.8, -2.2, 3.6, 3.6), 200 * 16, 260 * 16);
    painter.setPen(QPen(PetalLight, 0.6));
    painter.drawArc(QRectF(-3.6, -3.6, 7.2, 7.2), 100 * 16, 60 * 16);
    painter.restore();
}

} // namespace

void paintCardBack(QPainter& painter)
{
    paintCardBase(painter, palette::Paper, palette::Paper, palette::SuitBlack);
    painter.save();
    painter.fillRect(Field, palette::SuitBlack);
    painter.setClipRect(Field);
    const QPointF centre(ImageWidth / 2.0, ImageHeight / 2.0);
    // The outermost rows are centred on the card's edges, at y = 48 - 3 * 16 = 0 and at 96, so the
    // clip lets only part of their roses show.
    for (int row = -3; row <= 3; ++row) {
        const qreal shift = row % 2 == 0 ? 0 : PitchX / 2;
        for (int column = -3; column <= 3; ++column)
            paintRose(painter, centre + QPointF(column * PitchX + shift, row * PitchY));
    }
    painter.restore();
}

} // namespace kestrune::images
