// SPDX-License-Identifier: MIT
#include "platform/win32/DrawingSurface.h"

#include "platform/Dispatch.h"

#include <algorithm>
#include <cmath>

namespace kestrune::platform::win32 {

DrawingSurface::DrawingSurface(HWND window, COLORREF colour) : canvas_(window), brush_(CreateSolidBrush(colour)) {}

DrawingSurface::~DrawingSurface()
{
    if (bufferDc_) {
        SelectObject(bufferDc_, bufferWas_);
        DeleteDC(bufferDc_);
    }
    if (buffer_)
        DeleteObject(buffer_);
    DeleteObject(brush_);
}

void DrawingSurface::setArea(const RECT& area, double devicePixelRatio)
{
    canvas_.setArea(area);
    canvas_.setDevicePixelRatio(devicePixelRatio);
}

void DrawingSurface::keepBufferOfAreaSize(HDC screen)
{
    const RECT& area = canvas_.area();
    const SIZE size{std::max(1L, area.right - area.left), std::max(1L, area.bottom - area.top)};
    if (bufferDc_ && size.cx == bufferSize_.cx && size.cy == bufferSize_.cy)
        return;
    if (!bufferDc_) {
        bufferDc_ = CreateCompatibleDC(screen);
        bufferWas_ = GetCurrentObject(bufferDc_, OBJ_BITMAP);
    }
    HBITMAP grown = CreateCompatibleBitmap(screen, size.cx, size.cy);
    SelectObject(bufferDc_, grown);
    if (buffer_)
        DeleteObject(buffer_);
    buffer_ = grown;
    bufferSize_ = size;
}

void DrawingSurface::paint(HDC screen)
{
    keepBufferOfAreaSize(screen);
    const RECT whole{0, 0, bufferSize_.cx, bufferSize_.cy};
    FillRect(bufferDc_, &whole, brush_);
    if (paintHandler_) {
        canvas_.beginPaint(bufferDc_);
        dispatch(paintHandler_);
        canvas_.endPaint();
    }
    const RECT& area = canvas_.area();
    BitBlt(screen, area.left, area.top, bufferSize_.cx, bufferSize_.cy, bufferDc_, 0, 0, SRCCOPY);
}

void DrawingSurface::release(MouseButton button, int clientX, int clientY)
{
    const RECT& area = canvas_.area();
    if (!mouseUpHandler_ || clientX < area.left || clientX >= area.right || clientY < area.top ||
        clientY >= area.bottom)
        return;
    // The table's own pixel under the pointer, whatever the density.
    const double ratio = canvas_.devicePixelRatio();
    const int x = static_cast<int>(std::floor((clientX - area.left) / ratio));
    const int y = static_cast<int>(std::floor((clientY - area.top) / ratio));
    dispatch([&] { mouseUpHandler_(button, x, y); });
}

} // namespace kestrune::platform::win32
