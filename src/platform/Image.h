// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune::platform {

// An opaque picture in device pixels: rows from the top, each pixel
// 0xffRRGGBB, the order both Qt's 32-bit images and Windows' 32-bit
// bitmaps keep in memory.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool isNull() const { return width <= 0 || height <= 0; }
};

} // namespace kestrune::platform
