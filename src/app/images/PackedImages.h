// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <array>
#include <span>

namespace kestrune::images {

// The sizes of the program's icon, in pixels.
inline constexpr std::array<int, 7> IconSizes = {16, 24, 32, 48, 64, 128, 256};

// An image drawn when the program was built (kestrune-imagedata): its
// pixels, four bytes each in QImage's order, row after row without padding,
// compressed with qCompress.
struct PackedImage {
    int width;
    int height;
    std::span<const unsigned char> bytes;
};

// The card set at ratio 1, in the set's order, and the icon at IconSizes:
// the images the first frame needs, drawn by the same painters as every
// other ratio, so the window shows without waiting for them to be drawn.
std::span<const PackedImage> packedCardImages();
std::span<const PackedImage> packedIconImages();

// The image with its pixels in `format`, the format it was drawn in. A null
// image if the packed bytes do not hold a whole image.
QImage unpackImage(const PackedImage& packed, QImage::Format format);

} // namespace kestrune::images
