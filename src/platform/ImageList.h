// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

#include <functional>
#include <vector>

namespace kestrune::platform {

class Canvas;

// A numbered set of images of one logical size, kept at the device pixel
// ratio of the screen they are drawn on, so that they stay sharp: drawn on
// a canvas of another ratio, the set is painted anew for it. Each image is
// painted when it is first needed: the first frame shows fewer than half of
// them, and the window should not wait for the rest.
class ImageList {
public:
    // Paints image `index` for a screen of the given ratio.
    using Painter = std::function<QPixmap(int index, qreal devicePixelRatio)>;

    void fill(int count, Painter painter, qreal devicePixelRatio);

    int count() const { return static_cast<int>(images_.size()); }
    qreal devicePixelRatio() const { return ratio_; }
    const QPixmap& image(int index) const;

    // Draws image `index` with its top-left corner at the logical point.
    void draw(Canvas& canvas, int x, int y, int index);

private:
    void repaint(qreal devicePixelRatio);

    Painter painter_;
    qreal ratio_ = 1.0;
    // Null until painted.
    mutable std::vector<QPixmap> images_;
};

} // namespace kestrune::platform
