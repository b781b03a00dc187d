// SPDX-License-Identifier: MIT
#include "platform/Canvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace kestrune::platform {

// Draws through the painter while there is one. Without one, a drawing call only schedules a paint
// of the owner widget, and the pixmap must be drawn again then.
qreal Canvas::devicePixelRatio() const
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
    painter_->drawPixmap(x, y, pixmap);
}

void Canvas::invalidate()
{
    owner_.update();
}

} // namespace kestrune::platform
