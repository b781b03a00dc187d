// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/Canvas.h"

namespace kestrune::platform {

void ImageList::fill(int count, Painter painter, qreal devicePixelRatio)
{
    painter_ = std::move(painter);
    images_.assign(static_cast<std::size_t>(count), QPixmap());
    repaint(devicePixelRatio);
}

void ImageList::repaint(qreal devicePixelRatio)
{
    ratio_ = devicePixelRatio;
    images_.assign(images_.size(), QPixmap());
}

const QPixmap& ImageList::image(int index) const
{
    QPixmap& image = images_.at(static_cast<std::size_t>(index));
    if (image.isNull())
        image = painter_(index, ratio_);
    return image;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index)
{
    // Outside a paint the canvas only asks for one, so the ratio is looked
    // at when the drawing really happens.
    if (canvas.painting() && !qFuzzyCompare(canvas.devicePixelRatio(), ratio_))
        repaint(canvas.devicePixelRatio());
    canvas.drawPixmap(x, y, image(index));
}

} // namespace kestrune::platform
