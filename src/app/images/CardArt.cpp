// SPDX-License-Identifier: MIT
#include "images/CardArt.h"

#include "images/BackPainter.h"
#include "images/CardImages.h"
#include "images/FacePainter.h"
#include "images/Palette.h"
#include "images/PlacePainter.h"

#include <QPainter>

namespace kestrune::images {
namespace {

void paintImage(QPainter& painter, int index)
{
    if (index >= 0 && index < FaceCount) {
        paintFace(painter, index / FaceRanks, index % FaceRanks);
        return;
    }
    switch (index) {
    case EmptyWorkImage: paintEmptyWork(painter); break;
    case EmptyStoreImage: paintEmptyStore(painter); break;
    case ExhaustedImage: paintExhausted(painter); break;
    case EmptyAceImage: paintEmptyAce(painter); break;
    default: paintCardBack(painter); break;
    }
}

} // namespace

QPixmap drawCardImage(int index, qreal devicePixelRatio)
{
    // Drawn at the screen's resolution, not scaled from a small image, so the
    // cards stay sharp on every screen while keeping their logical size.
    QPixmap pixmap(qRound(ImageWidth * devicePixelRatio), qRound(ImageHeight * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(palette::Paper);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paintImage(painter, index);
    painter.end();
    return pixmap;
}

} // namespace kestrune::images
