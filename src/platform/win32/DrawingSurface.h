// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DrawingSurface.h"
#include "platform/win32/Canvas.h"

#include <windows.h>

namespace kestrune::platform::win32 {

// The part of the window's client area above the status bar. Painted into
// an off-screen bitmap of its size, filled with its colour first, and then
// copied to the screen at once: no flicker. The bitmap lives for one paint
// only: the table is painted seldom, on a release or a change of the
// window, and the bitmap of a whole client area would otherwise hold
// megabytes between paints.
class DrawingSurface final : public platform::DrawingSurface {
public:
    DrawingSurface(HWND window, COLORREF colour);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    Canvas& canvas() override { return canvas_; }
    void onPaint(PaintHandler handler) override { paintHandler_ = std::move(handler); }
    void onMouseUp(MouseUpHandler handler) override { mouseUpHandler_ = std::move(handler); }

    // For the window: its area, its paint, a release at a client point in
    // device pixels.
    void setArea(const RECT& area, double devicePixelRatio);
    void paint(HDC screen);
    void release(MouseButton button, int clientX, int clientY);

private:
    Canvas canvas_;
    HBRUSH brush_;
    PaintHandler paintHandler_;
    MouseUpHandler mouseUpHandler_;
};

} // namespace kestrune::platform::win32
