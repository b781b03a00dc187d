// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

#include <windows.h>

namespace kestrune::platform::win32 {

// The table's canvas: an off-screen bitmap while the window paints, so that
// the screen gets each frame whole. Logical points are table pixels; the
// canvas holds `devicePixelRatio` device pixels for each.
class Canvas final : public platform::Canvas {
public:
    explicit Canvas(HWND window) : window_(window) {}

    bool painting() const override { return dc_ != nullptr; }
    double devicePixelRatio() const override { return ratio_; }
    void invalidate() override;

    void setDevicePixelRatio(double ratio) { ratio_ = ratio; }
    // The client area the canvas covers, in device pixels.
    void setArea(const RECT& area) { area_ = area; }
    const RECT& area() const { return area_; }

    // Copies 32-bit pixels, rows from the top, to the logical point, at the
    // device pixel nearest to it.
    void drawPixels(int x, int y, int width, int height, const void* pixels);

    // For the surface that owns the canvas, around its paint.
    void beginPaint(HDC dc) { dc_ = dc; }
    void endPaint() { dc_ = nullptr; }

private:
    HWND window_;
    HDC dc_ = nullptr;
    double ratio_ = 1.0;
    RECT area_{};
};

} // namespace kestrune::platform::win32
