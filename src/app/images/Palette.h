// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// The few colours every image agrees on.
namespace kestrune::images::palette {

inline const QColor TableGreen{0, 128, 0};
inline const QColor BrightGreen{0, 255, 0};
inline const QColor SuitRed{255, 0, 0};
inline const QColor SuitBlack{0, 0, 0};
inline const QColor Paper{255, 255, 255};

// Red for diamonds and hearts, black for clubs and spades.
inline QColor suitColour(int suit) { return suit == 1 || suit == 2 ? SuitRed : SuitBlack; }

} // namespace kestrune::images::palette
