// SPDX-License-Identifier: MIT
// Stand-in until the real artwork lands: a labelled white card.
#include "images/CardImages.h"

#include <QPainter>

namespace kestrune::images {

QPixmap paintCardImage(int index, qreal devicePixelRatio)
{
    QPixmap pixmap(qRound(ImageWidth * devicePixelRatio), qRound(ImageHeight * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(index >= 52 && index <= 55 ? QColor(0, 128, 0) : Qt::white);
    QPainter painter(&pixmap);
    painter.drawRect(0, 0, ImageWidth - 1, ImageHeight - 1);
    painter.drawText(QRect(0, 0, ImageWidth, ImageHeight), Qt::AlignCenter, QString::number(index));
    return pixmap;
}

QIcon appIcon()
{
    return QIcon(paintCardImage(39, 1.0));
}

} // namespace kestrune::images
