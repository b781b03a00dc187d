// SPDX-License-Identifier: MIT
#include "images/CardShape.h"

#include "images/CardImages.h"

#include <QPainter>

namespace kestrune::images {

QPolygonF cardOutline()
{
    const qreal left = 0.5;
    const qreal top = 0.5;
    const qreal right = ImageWidth - 0.5;
    const qreal bottom = ImageHeight - 0.5;
    return QPolygonF({
        {left + CornerCut, top}, {right - CornerCut, top}, {right, top + CornerCut},
        {right, bottom - CornerCut}, {right - CornerCut, bottom}, {left + CornerCut, bottom},
        {left, bottom - CornerCut}, {left, top + CornerCut}, {left + CornerCut, top},
    });
}

void paintCardBase(QPainter& painter, const QColor& outside, const QColor& inside, const QColor& line)
{
    painter.save();
    // The polygon does not reach the corner triangles, so the whole rectangle is filled first.
    painter.fillRect(QRectF(0, 0, ImageWidth, ImageHeight), outside);
    painter.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(inside);
    painter.drawPolygon(cardOutline());
    painter.restore();
}

} // namespace kestrune::images
