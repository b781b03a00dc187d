// SPDX-License-Identifier: MIT
#pragma once

namespace kestrune::platform {

// The drawing surface of a form's client area. A toolkit may let it be drawn
// on only while it paints; drawn on at any other time, the canvas asks for a
// paint of the whole area instead, whose handler then draws the same again.
class Canvas {
public:
    virtual bool painting() const = 0;
    // Device pixels per logical pixel, of the device being painted, or of
    // the window's screen outside a paint.
    virtual double devicePixelRatio() const = 0;
    virtual void invalidate() = 0;

protected:
    Canvas() = default;
    ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

} // namespace kestrune::platform
