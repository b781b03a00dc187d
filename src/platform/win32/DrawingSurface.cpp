// SPDX-License-Identifier: MIT
#include "platform/win32/DrawingSurface.h"

#include "platform/Dispatch.h"

#include <algorithm>
#include <cmath>

namespace kestrune::platform::win32 {

// Paints one rectangle of a window and turns mouse releases inside it into table pixels. The
// window calls setArea first, since paint, release and the canvas's own drawing all work from that
// area and ratio. The paint handler draws through the canvas, which holds a device context only
// between beginPaint and endPaint.
DrawingSurface::DrawingSurface(HWND window, COLORREF colour) : canvas_(window), brush_(CreateSolidBrush(colour)) {}

DrawingSurface::~DrawingSurface()
{
    DeleteObject(brush_);
}

void DrawingSurface::setArea(const RECT& area, double devicePixelRatio)
{
    canvas_.setArea(area);
    canvas_.setDevicePixelRatio(devicePixelRatio);
}

void DrawingSurface::paint(HDC screen)
{
    const RECT& area = canvas_.area();
    // An empty area, as in a minimised window, still gets a bitmap of 1 by 1.
    const SIZE size{std::max(1L, area.right - area.left), std::max(1L, area.bottom - area.top)};
    HDC bufferDc = CreateCompatibleDC(screen);
    // Made from the screen: a new memory context holds a monochrome bitmap, and one compatible
    // with it would be monochrome too.
    HBITMAP buffer = CreateCompatibleBitmap(screen, size.cx, size.cy);
    if (!bufferDc || !buffer) {
        // Out of memory for the bitmap: the table is still drawn, only not
        // off-screen.
        if (buffer)
            DeleteObject(buffer);
        if (bufferDc)
            DeleteDC(bufferDc);
        FillRect(screen, &area, brush_);
        if (paintHandler_) {
            canvas_.beginPaint(screen);
            dispatch(paintHandler_);
            canvas_.endPaint();
        }
        return;
    }
    const HGDIOBJ bufferWas = SelectObject(bufferDc, buffer);
    const RECT whole{0, 0, size.cx, size.cy};
    FillRect(bufferDc, &whole, brush_);
    if (paintHandler_) {
        canvas_.beginPaint(bufferDc);
        dispatch(paintHandler_);
        canvas_.endPaint();
    }
    BitBlt(screen, area.left, area.top, size.cx, size.cy, bufferDc, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a context.
    SelectObject(bufferDc, bufferWas);
    DeleteObject(buffer);
    DeleteDC(bufferDc);
}

void DrawingSurface::release(MouseButton button, int clientX, int clientY)
{
    const RECT& area = canvas_.area();
    if (!mouseUpHandler_ || clientX < area.left || clientX >= area.right || clientY < area.top ||
        clientY >= area.bottom)
        return;
    // The table's own pixel under the pointer, whatever the density.
    const double ratio = canvas_.devicePixelRatio();
    // At ratio 1.25, 9 device pixels from the left edge is 7.2, so table pixel 7.
    const int x = static_cast<int>(std::floor((clientX - area.left) / ratio));
    const int y = static_cast<int>(std::floor((clientY - area.top) / ratio));
    dispatch([&] { mouseUpHandler_(button, x, y); });
}

} // namespace kestrune::platform::win32
