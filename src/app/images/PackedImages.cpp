// SPDX-License-Identifier: MIT
#include "images/PackedImages.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kestrune::images {

// Expands runs of indexed colours into 32-bit pixels, checking each run before it is written.
// unpackImage allocates the pixels itself and turns a failed unpack into an empty image, while
// unpackPixels fills a buffer the caller owns and may leave it partly filled when it returns
// false.
bool unpackPixels(const PackedImage& packed, std::span<std::uint32_t> pixels)
{
    if (packed.width <= 0 || packed.height <= 0 ||
        pixels.size() != static_cast<std::size_t>(packed.width) * static_cast<std::size_t>(packed.height))
        return false;
    std::uint32_t* pixel = pixels.data();
    const std::uint32_t* const end = pixel + pixels.size();
    const std::span<const unsigned char> runs = packed.runs;
    // 256 colours still fit indices 0 to 255 in one byte; 257 need two.
    const std::size_t runBytes = packed.colours.size() > 256 ? 3 : 2;
    std::size_t at = 0;
    for (; at + runBytes <= runs.size(); at += runBytes) {
        const std::ptrdiff_t length = runs[at] + 1;
        std::size_t colour = runs[at + 1];
        if (runBytes == 3)
            colour |= std::size_t{runs[at + 2]} << 8;
        // Checked before the fill, which would otherwise read outside the colours or write past
        // the last pixel.
        if (colour >= packed.colours.size() || end - pixel < length)
            return false;
        pixel = std::fill_n(pixel, length, packed.colours[colour]);
    }
    // Bytes left over, even an incomplete last run, fail like missing pixels.
    return pixel == end && at == runs.size();
}

platform::Image unpackImage(const PackedImage& packed)
{
    if (packed.width <= 0 || packed.height <= 0)
        return {};
    platform::Image image{packed.width, packed.height,
                          std::vector<std::uint32_t>(static_cast<std::size_t>(packed.width) * packed.height)};
    if (!unpackPixels(packed, image.pixels))
        return {};
    return image;
}

} // namespace kestrune::images
