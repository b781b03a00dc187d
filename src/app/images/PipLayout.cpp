// SPDX-License-Identifier: MIT
#include "images/PipLayout.h"

#include "images/CardImages.h"

namespace kestrune::images {
namespace {

// Places the pips of a card from three columns and a set of rows, all derived from the card's
// size. sides puts a pip in both outer columns for each row it is given, and pipCentres adds the
// middle column's pips for the rank. pipTurned judges a centre against the same Centre row.
constexpr qreal Left = 23;
constexpr qreal Middle = ImageWidth / 2.0;
constexpr qreal Right = ImageWidth - Left;

// Rows from top to bottom: the outer pair, the centre, the thirds of the
// four-row layouts and the in-between places of the seven, eight and ten.
constexpr qreal Top = 18;
constexpr qreal Bottom = ImageHeight - Top;
constexpr qreal Centre = ImageHeight / 2.0;
// The span between the outer rows is cut in three, so the four rows are evenly spaced.
constexpr qreal Upper = Top + (Bottom - Top) / 3;
constexpr qreal Lower = Bottom - (Bottom - Top) / 3;
constexpr qreal HighMiddle = (Top + Centre) / 2;
constexpr qreal LowMiddle = (Centre + Bottom) / 2;
// Halfway between the two upper rows of the four-row layout; TenLow mirrors it.
constexpr qreal TenHigh = (Top + Upper) / 2;
constexpr qreal TenLow = (Lower + Bottom) / 2;

QList<QPointF> sides(std::initializer_list<qreal> rows)
{
    QList<QPointF> pips;
    for (const qreal row : rows) {
        pips.append({Left, row});
        pips.append({Right, row});
    }
    return pips;
}

} // namespace

// Each rank from 1 to 9 yields rank + 1 centres: 6 gives three rows of two and one in the middle,
// seven in all.
QList<QPointF> pipCentres(int rank)
{
    switch (rank) {
    case 1: return {{Middle, Top}, {Middle, Bottom}};
    case 2: return {{Middle, Top}, {Middle, Centre}, {Middle, Bottom}};
    case 3: return sides({Top, Bottom});
    case 4: return sides({Top, Bottom}) << QPointF(Middle, Centre);
    case 5: return sides({Top, Centre, Bottom});
    case 6: return sides({Top, Centre, Bottom}) << QPointF(Middle, HighMiddle);
    case 7: return sides({Top, Centre, Bottom}) << QPointF(Middle, HighMiddle) << QPointF(Middle, LowMiddle);
    case 8: return sides({Top, Upper, Lower, Bottom}) << QPointF(Middle, Centre);
    case 9: return sides({Top, Upper, Lower, Bottom}) << QPointF(Middle, TenHigh) << QPointF(Middle, TenLow);
    default: return {};
    }
}

// Strictly below: a pip on the centre row itself stays upright.
bool pipTurned(const QPointF& centre) { return centre.y() > Centre; }

} // namespace kestrune::images
