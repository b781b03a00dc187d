// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"

class QPainter;
class QPixmap;
class QWidget;

namespace kestrune::platform::qt {

// A widget's canvas. Qt lets a widget be drawn only while it paints.
class Canvas final : public platform::Canvas {
public:
    explicit Canvas(QWidget& owner) : owner_(owner) {}

    bool painting() const override { return painter_ != nullptr; }
    double devicePixelRatio() const override;
    void invalidate() override;

    // Draws the pixmap with its top-left corner at the logical point, or at
    // the device pixel nearest to it.
    void drawPixmap(int x, int y, const QPixmap& pixmap);

    // For the widget that owns the canvas, around its paint.
    void beginPaint(QPainter& painter) { painter_ = &painter; }
    void endPaint() { painter_ = nullptr; }

private:
    QWidget& owner_;
    QPainter* painter_ = nullptr;
};

} // namespace kestrune::platform::qt
