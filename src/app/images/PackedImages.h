// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Image.h"

#include <array>
#include <cstdint>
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
    // Every colour of the image as its pixels hold it, 0xAARRGGBB.
    std::span<const std::uint32_t> colours;
    // Row after row without padding: each run is one byte of its length
    // less one, then its colour's index, one byte where there are at most
    // 256 colours and two (low byte first) where there are more.
    std::span<const unsigned char> runs;
};

// The card set drawn for one device pixel ratio.
struct PackedCardSet {
    double devicePixelRatio;
    std::span<const PackedImage> images;
};

// The card set at ratio 1, in the set's order, and the icon at IconSizes:
// the images the first frame needs, drawn by the same painters as every
// other ratio, so the window shows without waiting for them to be drawn.
std::span<const PackedImage> packedCardImages();
std::span<const PackedImage> packedIconImages();
// Every card set the build drew, ratio 1 first, then by rising ratio.
std::span<const PackedCardSet> packedCardSets();

// Fills `pixels`, row after row; false if the runs
// do not cover the image exactly or name a colour it does not have.
bool unpackPixels(const PackedImage& packed, std::span<std::uint32_t> pixels);
// The picture, or a null one where the runs do not fit it.
platform::Image unpackImage(const PackedImage& packed);

} // namespace kestrune::images
