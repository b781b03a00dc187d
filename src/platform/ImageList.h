// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Image.h"

#include <functional>
#include <memory>

namespace kestrune::platform {

class Canvas;

// A numbered set of images of one logical size, kept at the device pixel
// ratio of the screen they are drawn on, so that they stay sharp: drawn on
// a canvas of another ratio, the set is painted anew for it. Each image is
// painted when it is first needed: the first frame shows fewer than half of
// them, and the window should not wait for the rest.
class ImageList {
public:
    // Paints image `index` for a screen of the given ratio, in device pixels.
    using Painter = std::function<Image(int index, double devicePixelRatio)>;

    ImageList();
    ~ImageList();
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    void fill(int count, Painter painter, double devicePixelRatio);

    int count() const;
    double devicePixelRatio() const;

    // Draws image `index` with its top-left corner at the logical point.
    void draw(Canvas& canvas, int x, int y, int index);

    // The images in the toolkit's own form, for the toolkit's code.
    struct Images;
    Images& images() const { return *images_; }

private:
    std::unique_ptr<Images> images_;
};

} // namespace kestrune::platform
