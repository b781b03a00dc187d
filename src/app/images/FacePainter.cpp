// SPDX-License-Identifier: MIT
#include "images/FacePainter.h"

#include "images/CardImages.h"
#include "images/CardShape.h"
#include "images/CourtPainter.h"
#include "images/Palette.h"
#include "images/PipLayout.h"
#include "images/RankMarks.h"
#include "images/SuitPaths.h"

#include <QPainter>

namespace kestrune::images {
namespace {

// Must match the jack's rank in CourtPainter.cpp: ranks below it are laid out as pips.
constexpr int FirstCourt = 10;

// The corner index: the mark, and the suit sign just below it.
constexpr qreal IndexCentreX = 8;
constexpr qreal MarkTop = 4;
constexpr qreal MarkHeight = 11;
constexpr qreal MarkMaxWidth = 12;
// The mark ends at y = 4 + 11 = 15, so three pixels stay free above the sign. The sign's right
// edge, 12.5, keeps clear of the court frame at 14.5.
const QRectF IndexSign(3.5, 18, 9, 9);

// Maps (x, y) to (71 - x, 96 - y), so the index centred at x = 8 lands at 63. The shift must come
// before the turn, or the drawing would fall outside the card.
void turnRound(QPainter& painter)
{
    painter.translate(ImageWidth, ImageHeight);
    painter.rotate(180);
}

void paintIndex(QPainter& painter, int suit, int rank)
{
    const QColor colour = palette::suitColour(suit);
    painter.fillPath(rankMarkPath(rank, IndexCentreX, MarkTop, MarkHeight, MarkMaxWidth), colour);
    painter.fillPath(suitPath(suit, IndexSign), colour);
}

void paintPips(QPainter& painter, int suit, int rank)
{
    const QColor colour = palette::suitColour(suit);
    // The sign's box is centred on the origin, so a turned pip rotates in place instead of moving
    // away from its centre.
    for (const QPointF& centre : pipCentres(rank)) {
        painter.save();
        painter.translate(centre);
        if (pipTurned(centre))
            painter.rotate(180);
        painter.fillPath(suitPath(suit, QRectF(-PipWidth / 2, -PipHeight / 2, PipWidth, PipHeight)), colour);
        painter.restore();
    }
}

void paintAce(QPainter& painter, int suit)
{
    // The ace of spades traditionally carries the largest sign of the pack.
    const qreal size = suit == 3 ? 40 : 32;
    const QRectF box(ImageWidth / 2.0 - size / 2, ImageHeight / 2.0 - size / 2, size, size);
    painter.fillPath(suitPath(suit, box), palette::suitColour(suit));
}

} // namespace

void paintFace(QPainter& painter, int suit, int rank)
{
    paintCardBase(painter, palette::Paper, palette::Paper, palette::suitColour(suit));

    if (rank == 0)
        paintAce(painter, suit);
    else if (rank < FirstCourt)
        paintPips(painter, suit, rank);
    else
        paintCourt(painter, suit, rank);

    // paintIndex knows only the top left corner. The second call reuses it under the half turn,
    // which the restore then removes for the caller.
    paintIndex(painter, suit, rank);
    painter.save();
    turnRound(painter);
    paintIndex(painter, suit, rank);
    painter.restore();
}

} // namespace kestrune::images
