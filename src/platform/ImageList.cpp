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
    for (std::size_t index = 0; index < images_.size(); ++index)
        images_[index] = painter_(static_cast<int>(index), ratio_);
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
