// SPDX-License-Identifier: MIT
#include "platform/qt/Canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace kestrune::platform::qt {

double Canvas::devicePixelRatio() const
{
    if (painter_ && painter_->device())
        return painter_->device()->devicePixelRatioF();
    return owner_.devicePixelRatioF();
}

void Canvas::drawPixmap(int x, int y, const QPixmap& pixmap)
{
    if (!painter_) {
        invalidate();
        return;
    }
    // On a screen of fractional density a logical point can fall between
    // device pixels, and Qt then cuts a column or a row off the image's
    // edge. Drawn from the nearest device pixel, the image is copied whole.
    const qreal ratio = devicePixelRatio();
    const QPointF snapped(std::round(x * ratio) / ratio, std::round(y * ratio) / ratio);
    painter_->drawPixmap(snapped, pixmap);
}

void Canvas::invalidate()
{
    owner_.update();
}

} // namespace kestrune::platform::qt
