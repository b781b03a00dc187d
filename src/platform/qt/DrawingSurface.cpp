// SPDX-License-Identifier: MIT
#include "platform/qt/DrawingSurface.h"

#include "platform/Dispatch.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace kestrune::platform::qt {
namespace {

// Turns Qt's paint and mouse-release events into calls of the stored handlers, run through
// dispatch. The canvas has a painter only between beginPaint and endPaint, so the paint handler
// runs inside that pair. The colour goes into the palette, from which Qt fills the background
// before the handler draws.
std::optional<MouseButton> reportedButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent), canvas_(*this)
{
    setAutoFillBackground(true);
    setColor(palette().color(QPalette::Window));
}

void DrawingSurface::setColor(const QColor& color)
{
    color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    if (!paintHandler_)
        return;
    QPainter painter(this);
    canvas_.beginPaint(painter);
    dispatch(paintHandler_);
    canvas_.endPaint();
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    const auto button = reportedButton(event->button());
    if (!button || !mouseUpHandler_)
        return;
    // The pixel under the pointer, also where a scaled screen reports
    // fractions of a logical pixel.
    const int x = static_cast<int>(std::floor(event->position().x()));
    // Floor and a plain cast differ left of or above the surface: -0.3 gives -1 here, where a cast
    // alone would give pixel 0.
    const int y = static_cast<int>(std::floor(event->position().y()));
    dispatch([&] { mouseUpHandler_(*button, x, y); });
}

} // namespace kestrune::platform::qt
