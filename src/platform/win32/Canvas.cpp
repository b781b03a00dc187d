// SPDX-License-Identifier: MIT
#include "platform/win32/Canvas.h"

#include <cmath>

namespace kestrune::platform::win32 {

void Canvas::invalidate()
{
    // No erasing: the paint fills the whole area itself.
    InvalidateRect(window_, &area_, FALSE);
}

void Canvas::drawPixels(int x, int y, int width, int height, const void* pixels)
{
    if (!dc_) {
        invalidate();
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // Negative: the rows run from the top, as the images keep them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int left = static_cast<int>(std::lround(x * ratio_));
    const int top = static_cast<int>(std::lround(y * ratio_));
    SetDIBitsToDevice(dc_, left, top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
}

} // namespace kestrune::platform::win32
