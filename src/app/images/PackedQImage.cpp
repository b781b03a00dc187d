// SPDX-License-Identifier: MIT
#include "images/PackedQImage.h"

namespace kestrune::images {

QImage unpackImage(const PackedImage& packed, QImage::Format format)
{
    QImage image(packed.width, packed.height, format);
    // A 32-bit image's rows follow each other without padding, so the runs
    // may fill it as one row.
    if (image.isNull() || image.depth() != 32 || image.bytesPerLine() != qsizetype{packed.width} * 4)
        return {};
    const std::span<std::uint32_t> pixels(reinterpret_cast<std::uint32_t*>(image.bits()),
                                          static_cast<std::size_t>(image.sizeInBytes() / 4));
    if (!unpackPixels(packed, pixels))
        return {};
    return image;
}

} // namespace kestrune::images
