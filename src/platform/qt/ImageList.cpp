// SPDX-License-Identifier: MIT
#include "platform/qt/ImageList.h"

#include "platform/qt/Canvas.h"

#include <algorithm>
#include <vector>

namespace kestrune::platform {

// Keeps pixmaps that a callback paints on demand for one device pixel ratio. Filling the list sets
// the number of slots and leaves them null; the first request for an index paints it and keeps the
// result. A draw that finds the canvas painting at another ratio empties the slots, so each image
// is painted anew when next asked for.
struct ImageList::Images {
    Painter painter;
    double ratio = 1.0;
    // Null until painted.
    std::vector<QPixmap> pixmaps;

    void repaint(double devicePixelRatio)
    {
        ratio = devicePixelRatio;
        pixmaps.assign(pixmaps.size(), QPixmap());
    }
};

ImageList::ImageList() : images_(std::make_unique<Images>()) {}
ImageList::~ImageList() = default;

void ImageList::fill(int count, Painter painter, double devicePixelRatio)
{
    images_->painter = std::move(painter);
    images_->pixmaps.assign(static_cast<std::size_t>(count), QPixmap());
    images_->repaint(devicePixelRatio);
}

int ImageList::count() const
{
    return static_cast<int>(images_->pixmaps.size());
}

double ImageList::devicePixelRatio() const
{
    return images_->ratio;
}

void ImageList::draw(Canvas& canvas, int x, int y, int index)
{
    // Outside a paint the canvas only asks for one, so the ratio is looked
    // at when the drawing really happens.
    if (canvas.painting() && !qFuzzyCompare(canvas.devicePixelRatio(), images_->ratio))
        images_->repaint(canvas.devicePixelRatio());
    // The cast requires a qt::Canvas. The pixmap is fetched even outside a paint, so a null slot
    // is painted then too.
    static_cast<qt::Canvas&>(canvas).drawPixmap(x, y, qt::pixmap(*this, index));
}

namespace qt {

QImage toQImage(const Image& image)
{
    // Copying below relies on the pixel count matching the size. The cast makes the product a
    // std::size_t, not an int.
    if (image.isNull() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        return {};
    QImage shown(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        std::copy(row, row + image.width, reinterpret_cast<QRgb*>(shown.scanLine(y)));
    }
    return shown;
}

Image fromQImage(const QImage& image)
{
    // Brings any format to four bytes a pixel, which reading the rows as QRgb depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Image converted{rgb.width(), rgb.height(), {}};
    converted.pixels.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        converted.pixels.insert(converted.pixels.end(), row, row + rgb.width());
    }
    return converted;
}

const QPixmap& pixmap(const ImageList& list, int index)
{
    ImageList::Images& images = list.images();
    // A negative index turns into a huge one, so at() throws std::out_of_range for it as well.
    QPixmap& pixmap = images.pixmaps.at(static_cast<std::size_t>(index));
    if (pixmap.isNull()) {
        pixmap = QPixmap::fromImage(toQImage(images.painter(index, images.ratio)));
        // Makes Qt draw 64 pixels at a ratio of 2 as 32 logical ones.
        pixmap.setDevicePixelRatio(images.ratio);
    }
    return pixmap;
}

} // namespace qt
} // namespace kestrune::platform
