// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DrawingSurface.h"
#include "platform/qt/Canvas.h"

#include <QColor>
#include <QWidget>

namespace kestrune::platform::qt {

// The drawing surface as a widget of its own, laid out by the form's
// Designer file below the menu bar and above the status bar.
class DrawingSurface final : public QWidget, public platform::DrawingSurface {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

    Canvas& canvas() override { return canvas_; }
    void onPaint(PaintHandler handler) override { paintHandler_ = std::move(handler); }
    void onMouseUp(MouseUpHandler handler) override { mouseUpHandler_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_;
    Canvas canvas_;
    PaintHandler paintHandler_;
    MouseUpHandler mouseUpHandler_;
};

} // namespace kestrune::platform::qt
