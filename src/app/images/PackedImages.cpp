// SPDX-License-Identifier: MIT
#include "images/PackedImages.h"

#include <algorithm>
#include <cstddef>

namespace kestrune::images {

QImage unpackImage(const PackedImage& packed, QImage::Format format)
{
    QImage image(packed.width, packed.height, format);
    // A 32-bit image's rows follow each other without padding, so the runs
    // may fill it as one row.
    if (image.isNull() || image.depth() != 32 || image.bytesPerLine() != qsizetype{packed.width} * 4)
        return {};
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    const QRgb* const end = pixel + image.sizeInBytes() / 4;
    const std::span<const unsigned char> runs = packed.runs;
    const std::size_t runBytes = packed.colours.size() > 256 ? 3 : 2;
    std::size_t at = 0;
    for (; at + runBytes <= runs.size(); at += runBytes) {
        const std::ptrdiff_t length = runs[at] + 1;
        std::size_t colour = runs[at + 1];
        if (runBytes == 3)
            colour |= std::size_t{runs[at + 2]} << 8;
        if (colour >= packed.colours.size() || end - pixel < length)
            return {};
        pixel = std::fill_n(pixel, length, packed.colours[colour]);
    }
    if (pixel != end || at != runs.size())
        return {};
    return image;
}

} // namespace kestrune::images
