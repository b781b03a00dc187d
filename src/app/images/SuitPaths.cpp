// SPDX-License-Identifier: MIT
#include "images/SuitPaths.h"

#include <QTransform>

namespace kestrune::images {
namespace {

// Each sign is drawn once in its own design box (about 100 units) and then
// fitted; the boxes keep each sign's natural proportions.

QPainterPath clubDesign()
{
    // The circles overlap: merged under the winding rule they make one shape
    // without holes.
    QPainterPath leaves;
    leaves.setFillRule(Qt::WindingFill);
    leaves.addEllipse(QPointF(50, 24), 24, 24);
    leaves.addEllipse(QPointF(25, 60), 24, 24);
    leaves.addEllipse(QPointF(75, 60), 24, 24);
    // The lower leaves end at x = 49 and begin at x = 51, so this smaller circle closes the gap
    // between the three.
    leaves.addEllipse(QPointF(50, 52), 15, 15);
    QPainterPath stem;
    stem.setFillRule(Qt::WindingFill);
    // The stem starts inside the small circle, whose lowest point is y = 67, so the two shapes
    // overlap and join.
    stem.moveTo(46, 60);
    stem.cubicTo(45, 82, 41, 93, 30, 104);
    stem.lineTo(70, 104);
    stem.cubicTo(59, 93, 55, 82, 54, 60);
    stem.closeSubpath();
    // Merging them leaves one outline, with no edges of the stem inside the leaves.
    return leaves.united(stem);
}

QPainterPath diamondDesign()
{
    QPainterPath path;
    // The control points lie inside the straight lines between the corners, so the four sides
    // curve inwards.
    path.moveTo(38, 0);
    path.quadTo(52, 30, 76, 50);
    path.quadTo(52, 70, 38, 100);
    path.quadTo(24, 70, 0, 50);
    path.quadTo(24, 30, 38, 0);
    path.closeSubpath();
    return path;
}

QPainterPath heartDesign()
{
    QPainterPath path;
    // Runs from the bottom tip up the left side to the notch at (50, 18) and back down the right.
    // The points mirror each other about x = 50; a change to one side needs its counterpart on the
    // other.
    path.moveTo(50, 92);
    path.cubicTo(30, 72, 0, 54, 0, 27);
    path.cubicTo(0, 10, 13, 0, 27, 0);
    path.cubicTo(39, 0, 47, 8, 50, 18);
    path.cubicTo(53, 8, 61, 0, 73, 0);
    path.cubicTo(87, 0, 100, 10, 100, 27);
    path.cubicTo(100, 54, 70, 72, 50, 92);
    path.closeSubpath();
    return path;
}

QPainterPath spadeDesign()
{
    QPainterPath path;
    // Leaves and stem are one outline, mirrored about x = 50, so nothing has to be merged as for
    // the club. The stem's foot is the straight line at y = 100.
    path.moveTo(50, 0);
    path.cubicTo(40, 20, 0, 38, 0, 60);
    path.cubicTo(0, 76, 12, 84, 26, 84);
    path.cubicTo(36, 84, 43, 79, 47, 72);
    path.cubicTo(46, 84, 42, 93, 30, 100);
    path.lineTo(70, 100);
    path.cubicTo(58, 93, 54, 84, 53, 72);
    path.cubicTo(57, 79, 64, 84, 74, 84);
    path.cubicTo(88, 84, 100, 76, 100, 60);
    path.cubicTo(100, 38, 60, 20, 50, 0);
    path.closeSubpath();
    return path;
}

QPainterPath design(int suit)
{
    switch (suit) {
    case 0: return clubDesign();
    case 1: return diamondDesign();
    case 2: return heartDesign();
    default: return spadeDesign();
    }
}

} // namespace

QPainterPath suitPath(int suit, const QRectF& box)
{
    // The designs are made once, on the first call; each call only maps a copy into its box.
    static const QPainterPath designs[] = {design(0), design(1), design(2), design(3)};
    // Suits below 0 become the club and those above 3 the spade, so the index stays inside the
    // array.
    const QPainterPath& path = designs[qBound(0, suit, 3)];
    const QRectF from = path.boundingRect();
    // The smaller ratio lets the sign fit both ways. The 76 by 100 diamond in a box of 10.5 by 12
    // gets min(0.138, 0.12) = 0.12 and comes out 9.12 wide and 12 high.
    const qreal scale = qMin(box.width() / from.width(), box.height() / from.height());
    QTransform fit;
    // The calls take effect in reverse: the sign's centre moves to the origin, is scaled there,
    // and then goes to the box's centre.
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scale, scale);
    fit.translate(-from.center().x(), -from.center().y());
    return fit.map(path);
}

} // namespace kestrune::images
