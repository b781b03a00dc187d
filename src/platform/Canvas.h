// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QPainter;
class QPixmap;
class QWidget;

namespace kestrune::platform {

// The drawing surface of a widget's client area. Qt lets a widget be drawn
// only while it paints; drawn on at any other time, the canvas asks for a
// paint of the whole area instead, whose handler then draws the same again.
class Canvas {
public:
    explicit Canvas(QWidget& owner) : owner_(owner) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool painting() const { return painter_ != nullptr; }
    // Of the device being painted, or of the widget's screen outside a paint.
    qreal devicePixelRatio() const;

    // Draws the pixmap with its top-left corner at the logical point, or at
    // the device pixel nearest to it.
    void drawPixmap(int x, int y, const QPixmap& pixmap);
    void invalidate();

    // For the widget that owns the canvas, around its paint.
    void beginPaint(QPainter& painter) { painter_ = &painter; }
    void endPaint() { painter_ = nullptr; }

private:
    QWidget& owner_;
    QPainter* painter_ = nullptr;
};

} // namespace kestrune::platform
