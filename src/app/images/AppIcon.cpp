// SPDX-License-Identifier: MIT
#include "images/AppIcon.h"

#include "images/Palette.h"
#include "images/SuitPaths.h"

#include <QPainter>

namespace kestrune::images {
namespace {

// The design is laid out on a 48-unit square.
constexpr qreal DesignSize = 48;

// A corner letter "A" made of straight lines, so the SVG needs no font.
QPainterPath letterA(const QRectF& box)
{
    // u and v run from 0 to 1 across and down the box: with left 10 and width 20, u = 0.36 lies at
    // 17.2.
    const auto at = [&box](qreal u, qreal v) { return QPointF(box.left() + u * box.width(), box.top() + v * box.height()); };
    QPainterPath path;
    path.addPolygon(QPolygonF({at(0, 1), at(0.36, 0), at(0.64, 0), at(1, 1), at(0.72, 1), at(0.64, 0.74),
                               at(0.36, 0.74), at(0.28, 1), at(0, 1)}));
    path.addPolygon(QPolygonF({at(0.42, 0.52), at(0.5, 0.24), at(0.58, 0.52), at(0.42, 0.52)}));
    // The second polygon lies inside the first, and odd-even filling leaves it empty as the
    // letter's hole. The bar is what remains between 0.52 and 0.74 of the height.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

class IconLayout {
public:
    explicit IconLayout(int size) : scale_(size / DesignSize) {}

    // A card's outline with its edges through pixel centres, corners cut.
    QPainterPath card(qreal left, qreal top, qreal right, qreal bottom) const
    {
        const qreal l = snap(left);
        const qreal t = snap(top);
        const qreal r = snap(right);
        const qreal b = snap(bottom);
        // A whole number of pixels keeps the cut corners on pixel centres. It is at least one,
        // since 3 units at size 4 would round to 0.
        const qreal cut = qMax(1.0, qRound(3 * scale_) * 1.0);
        QPainterPath path;
        path.addPolygon(QPolygonF({{l + cut, t}, {r - cut, t}, {r, t + cut}, {r, b - cut}, {r - cut, b},
                                   {l + cut, b}, {l, b - cut}, {l, t + cut}, {l + cut, t}}));
        return path;
    }

    QRectF box(qreal centreX, qreal centreY, qreal width, qreal height) const
    {
        return QRectF((centreX - width / 2) * scale_, (centreY - height / 2) * scale_, width * scale_, height * scale_);
    }

    // The product is the icon's size in pixels again, so the corner letters appear from 32 up.
    bool detailed() const { return scale_ * DesignSize >= 32; }

private:
    // A one-pixel line centred on .5 fills one row of pixels instead of blurring over two. At size
    // 32, unit 29 is 19.33, rounds to 19 and gives 19.5.
    qreal snap(qreal units) const { return qRound(units * scale_) + 0.5; }

    qreal scale_;
};

} // namespace

// The list runs from back to front: the black card comes after the red one, and its paper fill
// hides the part it overlaps.
QList<IconShape> iconShapes(int size)
{
    const IconLayout layout(size);
    const QColor red = palette::SuitRed;
    const QColor black = palette::SuitBlack;
    const QColor paper = palette::Paper;

    QList<IconShape> shapes;
    // Without their letters the small sizes give the signs more room.
    const qreal grow = layout.detailed() ? 1.0 : 1.3;
    shapes.append({layout.card(2, 1, 29, 38), paper, red, 1});
    shapes.append({suitPath(1, layout.box(10.5, 22, 12 * grow, 16 * grow)), red, {}, 0});
    if (layout.detailed())
        shapes.append({letterA(layout.box(7.5, 7, 6, 7)), red, {}, 0});

    shapes.append({layout.card(19, 10, 46, 47), paper, black, 1});
    shapes.append({suitPath(3, layout.box(33, 29.5, 17 * grow, 18 * grow)), black, {}, 0});
    if (layout.detailed())
        shapes.append({letterA(layout.box(24.5, 16, 6, 7)), black, {}, 0});
    return shapes;
}

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : iconShapes(size)) {
        // A default QColor is invalid, which is how a shape says that it has no fill or no
        // outline.
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth) : QPen(Qt::NoPen));
        painter.drawPath(shape.path);
    }
    return image;
}

} // namespace kestrune::images
