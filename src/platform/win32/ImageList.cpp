// SPDX-License-Identifier: MIT
#include "platform/ImageList.h"

#include "platform/win32/Canvas.h"

#include <vector>

namespace kestrune::platform {

// Paints images on first use and keeps them for one pixel ratio. fill stores the painter and sizes
// a list of null images; draw has the painter fill a null slot, then copies its pixels to the
// canvas. When the canvas reports another ratio, repaint nulls every slot, so each image is
// painted again when it is next drawn.
struct ImageList::Images {
    Painter painter;
    double ratio = 1.0;
    // Null until painted.
    std::vector<Image> images;

    void repaint(double devicePixelRatio)
    {
        ratio = devicePixelRatio;
        images.assign(images.size(), Image());
    }
};

ImageList::ImageList() : images_(std::make_unique<Images>()) {}
ImageList::~ImageList() = default;

void ImageList::fill(int count, Painter painter, double devicePixelRatio)
{
    images_->painter = std::move(painter);
    images_->images.assign(static_cast<std::size_t>(count), Image());
    images_->repaint(devicePixelRatio);
}

int ImageList::count() const
{
    return static_cast<int>(images_->images.size());
}

double ImageList::devicePixelRatio() const
{
    return images_->ratio;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index)
{
    auto& target = static_cast<win32::Canvas&>(canvas);
    // Outside a paint nothing is drawn and index is not looked at; the call only invalidates the
    // canvas.
    if (!target.painting()) {
        target.invalidate();
        return;
    }
    if (target.devicePixelRatio() != images_->ratio)
        images_->repaint(target.devicePixelRatio());
    // A negative index becomes a huge size_t, so at() throws for it as it does for one past the
    // end.
    Image& image = images_->images.at(static_cast<std::size_t>(index));
    // If the painter returns a null image, the slot stays null and the painter is asked again at
    // the next draw.
    if (image.isNull())
        image = images_->painter(index, images_->ratio);
    if (!image.isNull())
        target.drawPixels(x, y, image.width, image.height, image.pixels.data());
}

} // namespace kestrune::platform
