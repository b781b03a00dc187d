// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/MouseButton.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace kestrune::platform {

// A form's client area: painted in its colour before every paint, then by
// the paint handler; reports releases of the left, right and middle buttons
// at points in pixels from its top-left corner.
class DrawingSurface : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    using PaintHandler = std::function<void()>;
    using MouseUpHandler = std::function<void(MouseButton, int x, int y)>;

    explicit DrawingSurface(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    Canvas& canvas() { return canvas_; }

    void onPaint(PaintHandler handler) { paintHandler_ = std::move(handler); }
    void onMouseUp(MouseUpHandler handler) { mouseUpHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
    Canvas canvas_;
    PaintHandler paintHandler_;
    MouseUpHandler mouseUpHandler_;
};

} // namespace kestrune::platform
