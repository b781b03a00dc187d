// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <array>
#include <span>

namespace kestrune::images {

// The sizes of the program's icon, in pixels.
inline constexpr std::array<int, 7> IconSizes = {16, 24, 32, 48, 64, 128, 256};

// An image drawn when the program was built (kestrune-imagedata), kept as
// runs of one colour: unpacking it costs a fill per run, under a quarter of
// what inflating compressed pixels did, and the packed form is about twice
// the compressed size, a few pages. Raw pixels would need no unpacking at
// all but weigh 27 KB a card, and the pages the kernel maps around the few
// cards of the first deal would cost more memory than the unpacked cards.
struct PackedImage {
    int width;
    int height;
    // Every colour of the image as its pixels hold it, in QImage's order.
    std::span<const QRgb> colours;
    // Row after row without padding: each run is one byte of its length
    // less one, then its colour's index, one byte where there are at most
    // 256 colours and two (low byte first) where there are more.
    std::span<const unsigned char> runs;
};

// The card set at ratio 1, in the set's order, and the icon at IconSizes:
// the images the first frame needs, drawn by the same painters as every
// other ratio, so the window shows without waiting for them to be drawn.
std::span<const PackedImage> packedCardImages();
std::span<const PackedImage> packedIconImages();

// The image with its pixels in `format`, the 32-bit format it was drawn in.
// A null image if the runs do not cover it exactly or name a colour it does
// not have.
QImage unpackImage(const PackedImage& packed, QImage::Format format);

} // namespace kestrune::images
