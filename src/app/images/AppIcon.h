// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>

namespace kestrune::images {

// One filled and outlined piece of the icon. The icon is kept as a list of
// these so that the same drawing gives the window's icon, the installed PNGs
// and the scalable SVG.
struct IconShape {
    QPainterPath path;
    QColor fill;           // invalid: not filled
    QColor stroke;         // invalid: not outlined
    qreal strokeWidth = 0;
};

// Two overlapping cards, the ace of diamonds behind the ace of spades, in
// pixels of a `size` x `size` icon. Edges are placed on whole pixels for the
// size asked, and small sizes leave out the corner letters.
QList<IconShape> iconShapes(int size);

// The icon drawn at `size` pixels on a transparent ground.
QImage paintIcon(int size);

} // namespace kestrune::images
