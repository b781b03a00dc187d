// SPDX-License-Identifier: MIT
#include "images/CourtPainter.h"

#include "images/CardImages.h"
#include "images/Palette.h"
#include "images/SuitPaths.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrune::images {
namespace {

constexpr int Jack = 10;
constexpr int Queen = 11;

// Its centre is (35.5, 48), the centre of a 71 x 96 card, so the half turn in paintCourt maps the
// frame onto itself. The half-pixel edges let the one-pixel border land on whole pixels.
const QRectF Frame(14.5, 9.5, 42, 77);
const QColor Ground(255, 246, 214);
const QColor Ink(40, 25, 15);
const QColor Skin(250, 212, 172);
const QColor Gold(238, 186, 36);
const QColor Steel(165, 170, 185);
const QColor Wood(125, 78, 32);
const QColor Leaf(30, 140, 50);

// Any rank other than jack and queen gets the king's red.
QColor robeColour(int rank)
{
    switch (rank) {
    case Jack: return {30, 140, 70};
    case Queen: return {35, 80, 195};
    default: return {205, 30, 35};
    }
}

QPen inkPen(qreal width = 0.6) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Leaves its own pen and brush set on the painter, so code that draws directly afterwards has to
// set both again.
void fillShape(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    painter.setPen(inkPen());
    painter.setBrush(colour);
    painter.drawPath(path);
}

void fillEllipse(QPainter& painter, QPointF centre, qreal rx, qreal ry, const QColor& colour)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    fillShape(painter, path, colour);
}

void stroke(QPainter& painter, QPointF from, QPointF to, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

// An arm in the robe's sleeve, from the shoulder to the hand that holds
// something.
void paintArm(QPainter& painter, int rank, QPointF shoulder, QPointF hand)
{
    // The sleeve is one line drawn twice: 2.6 wide over 3.8 leaves (3.8 - 2.6) / 2 = 0.6 of ink
    // showing on each side. The hand comes last and covers the sleeve's end.
    painter.setPen(QPen(Ink, 3.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    painter.setPen(QPen(robeColour(rank).darker(125), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, hand);
    fillEllipse(painter, hand, 1.8, 1.8, Skin);
}

// Shoulders and robe, with the neckline trimmed in `trim`.
void paintBody(QPainter& painter, int rank)
{
    // The hem lies at y = 0.5, just past the card's middle, where the clip set in paintCourt cuts
    // off its ink line. The two halves therefore meet without an outline between them.
    QPainterPath robe;
    robe.moveTo(-19, 0.5);
    robe.lineTo(-19, -6);
    robe.quadTo(-18, -14, -9, -15);
    robe.lineTo(9, -15);
    robe.quadTo(18, -14, 19, -6);
    robe.lineTo(19, 0.5);
    robe.closeSubpath();
    fillShape(painter, robe, robeColour(rank));

    QPainterPath neckline;
    neckline.moveTo(-9, -15);
    neckline.lineTo(9, -15);
    neckline.lineTo(0, -5);
    neckline.closeSubpath();
    const QColor trim = rank == Jack ? QColor(215, 35, 40) : rank == Queen ? Gold : palette::Paper;
    fillShape(painter, neckline, trim);
    if (rank != Jack && rank != Queen) {
        // Ermine: black flecks on the white collar.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink);
        for (const QPointF fleck : {QPointF(-4.5, -13), QPointF(0, -12.5), QPointF(4.5, -13), QPointF(0, -8.5)})
            painter.drawEllipse(fleck, 0.6, 0.9);
    }

    // Painted without an outline and half a pixel into the collar, so that it covers the ink along
    // the collar's top edge and joins the robe without a seam.
    QPainterPath neck;
    neck.addRect(QRectF(-2, -17.5, 4, 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Skin);
    painter.drawPath(neck);
}

// Shared by all three figures. Hair that belongs behind the face must be painted before this call,
// and a beard or headgear after it.
void paintHead(QPainter& painter)
{
    fillEllipse(painter, {0, -22}, 5.5, 6.5, Skin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawEllipse(QPointF(-2.1, -23), 0.6, 0.7);
    painter.drawEllipse(QPointF(2.1, -23), 0.6, 0.7);
    stroke(painter, {0, -22.6}, {-0.5, -20.6}, QColor(190, 120, 90), 0.5);
    stroke(painter, {-1.3, -19}, {1.3, -19}, QColor(200, 40, 40), 0.7);
}

// The order is the layering: side hair, face, beard, crown, sword, arm. The beard's upper edge
// dips to y = -18 in the middle, just below the mouth at -19, so the mouth stays visible.
void paintKing(QPainter& painter)
{
    fillEllipse(painter, {-5.6, -24}, 1.6, 3.2, QColor(150, 150, 150));
    fillEllipse(painter, {5.6, -24}, 1.6, 3.2, QColor(150, 150, 150));
    paintHead(painter);

    QPainterPath beard;
    beard.moveTo(-5.5, -21.5);
    beard.cubicTo(-6.2, -15, -3, -10.5, 0, -10);
    beard.cubicTo(3, -10.5, 6.2, -15, 5.5, -21.5);
    beard.cubicTo(4, -18.6, 2.5, -17.8, 0, -18);
    beard.cubicTo(-2.5, -17.8, -4, -18.6, -5.5, -21.5);
    beard.closeSubpath();
    fillShape(painter, beard, QColor(165, 160, 155));

    // The middle point reaches y = -37.5, one pixel short of the half's top at -38.5. A taller
    // crown would run under the frame line and then be clipped.
    QPainterPath crown;
    crown.moveTo(-6.5, -27.5);
    crown.lineTo(-7, -36);
    crown.lineTo(-3.5, -31.5);
    crown.lineTo(0, -37.5);
    crown.lineTo(3.5, -31.5);
    crown.lineTo(7, -36);
    crown.lineTo(6.5, -27.5);
    crown.closeSubpath();
    fillShape(painter, crown, Gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 20, 30));
    painter.drawEllipse(QPointF(0, -29.5), 1.1, 1.1);

    // The sword, held upright beside him.
    QPainterPath blade;
    blade.moveTo(12.6, -23);
    blade.lineTo(12.6, -35);
    blade.lineTo(13.5, -37);
    blade.lineTo(14.4, -35);
    blade.lineTo(14.4, -23);
    blade.closeSubpath();
    fillShape(painter, blade, Steel);
    stroke(painter, {10.5, -22.5}, {16.5, -22.5}, Gold, 1.4);
    stroke(painter, {13.5, -22}, {13.5, -17}, Wood, 1.2);
    fillEllipse(painter, {13.5, -16.5}, 1.1, 1.1, Gold);
    // Painted after the sword so that the hand, centred at y = -19.5, closes over the grip that
    // runs from -22 to -17. Rank 12 selects the king's robe for the sleeve.
    paintArm(painter, 12, {9, -9}, {13.5, -19.5});
}

void paintQueen(QPainter& painter)
{
    // Long hair falling to the shoulders behind the face.
    QPainterPath hair;
    hair.moveTo(0, -30);
    hair.cubicTo(-9, -30, -10, -22, -9.5, -14);
    hair.lineTo(9.5, -14);
    hair.cubicTo(10, -22, 9, -30, 0, -30);
    hair.closeSubpath();
    fillShape(painter, hair, QColor(130, 62, 24));
    paintHead(painter);

    // The band's top is at y = -30.5. The four beads, centred at -31.6 with radius 1.1, rest
    // exactly on it, and the paper-coloured one sits above the middle pair.
    QPainterPath crown;
    crown.addRect(QRectF(-5.5, -30.5, 11, 2.4));
    fillShape(painter, crown, Gold);
    for (const qreal x : {-4.5, -1.5, 1.5, 4.5})
        fillEllipse(painter, {x, -31.6}, 1.1, 1.1, Gold);
    fillEllipse(painter, {0, -33.5}, 1.2, 1.2, palette::Paper);

    // The rose in her hand.
    stroke(painter, {-13, -7}, {-13, -19}, Leaf, 1.0);
    // The flower covers the top of the stem, and the arm painted next puts the hand over its lower
    // part.
    fillEllipse(painter, {-13, -20.5}, 2.4, 2.4, QColor(215, 25, 45));
    paintArm(painter, Queen, {-8, -6}, {-13, -9});
}

void paintJack(QPainter& painter)
{
    // The hair is a slightly wider ellipse set higher than the face, so once the head is painted
    // over it only a rim shows at the sides and top.
    fillEllipse(painter, {0, -24.5}, 6.2, 5.5, QColor(150, 85, 30));
    paintHead(painter);

    // A flat cap worn aslant, with a feather.
    QPainterPath feather;
    feather.moveTo(-3, -31);
    feather.cubicTo(-6, -37, -10, -38, -13, -37.5);
    feather.cubicTo(-10, -35, -7, -33, -4, -29.5);
    feather.closeSubpath();
    fillShape(painter, feather, palette::Paper);
    QPainterPath cap;
    cap.moveTo(-7.5, -27.5);
    cap.cubicTo(-7, -34, 7, -34.5, 8, -28.5);
    cap.closeSubpath();
    fillShape(painter, cap, QColor(215, 35, 40));
    fillEllipse(painter, {0, -28}, 8, 1.6, QColor(35, 80, 195));

    // The halberd on his shoulder.
    stroke(painter, {14, -36}, {14, -2}, Wood, 1.3);
    QPainterPath blade;
    blade.moveTo(14, -34.5);
    blade.cubicTo(18, -34, 18.5, -30, 18, -27);
    blade.lineTo(14, -29);
    blade.closeSubpath();
    fillShape(painter, blade, Steel);
    paintArm(painter, Jack, {9, -8}, {14, -17});
}

// The top half of the picture, in coordinates from the card's centre.
void paintHalf(QPainter& painter, int suit, int rank)
{
    paintBody(painter, rank);
    if (rank == Jack)
        paintJack(painter);
    else if (rank == Queen)
        paintQueen(painter);
    else
        paintKing(painter);
    // The suit sign goes on last, in the upper left corner of the half, so that it stays whole
    // where the tip of the jack's feather reaches into its box.
    painter.fillPath(suitPath(suit, QRectF(-19.5, -37, 7.5, 8)), palette::suitColour(suit));
}

} // namespace

void paintCourt(QPainter& painter, int suit, int rank)
{
    painter.save();
    painter.fillRect(Frame, Ground);
    const QPointF centre = Frame.center();
    // The same half is painted twice about the centre, the second time upside down. Each pass has
    // its own save and restore, so neither its transform nor its clip carries over.
    for (const int turn : {0, 180}) {
        painter.save();
        painter.translate(centre);
        painter.rotate(turn);
        // The clip is given in the turned coordinates, as (-21, -38.5, 42, 38.5). On the card it
        // covers y from 9.5 to 48 in the first pass and from 48 to 86.5 in the second, so neither
        // half spills into the other.
        painter.setClipRect(QRectF(-Frame.width() / 2, -Frame.height() / 2, Frame.width(), Frame.height() / 2));
        paintHalf(painter, suit, rank);
        painter.restore();
    }
    // The border and the middle line are drawn after both halves, outside their clips, so that
    // they cover the cut edges and the seam.
    const QColor line = palette::suitColour(suit);
    painter.setPen(QPen(line, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Frame);
    painter.setPen(QPen(line, 0.8));
    painter.drawLine(QPointF(Frame.left(), centre.y()), QPointF(Frame.right(), centre.y()));
    painter.restore();
}

} // namespace kestrune::images
