// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/MouseButton.h"

#include <functional>

namespace kestrune::platform {

// A form's client area: painted in its colour before every paint, then by
// the paint handler; reports releases of the left, right and middle buttons
// at points in logical pixels from its top-left corner.
class DrawingSurface {
public:
    using PaintHandler = std::function<void()>;
    using MouseUpHandler = std::function<void(MouseButton, int x, int y)>;

    virtual Canvas& canvas() = 0;
    virtual void onPaint(PaintHandler handler) = 0;
    virtual void onMouseUp(MouseUpHandler handler) = 0;

protected:
    DrawingSurface() = default;
    ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
};

} // namespace kestrune::platform
