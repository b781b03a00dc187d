// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointF>

namespace kestrune::images {

// Width and height of the box each pip of the two to the ten is fitted into.
inline constexpr qreal PipWidth = 10.5;
inline constexpr qreal PipHeight = 12;

// Centres of the pips of `rank` (1 the two ... 9 the ten) in the usual
// layouts: two columns with a middle one, pips below the centre line upside
// down. Empty for the ace and the court cards.
QList<QPointF> pipCentres(int rank);

// Pips below the middle of the card are drawn turned round.
bool pipTurned(const QPointF& centre);

} // namespace kestrune::images
