// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Layout.h"
#include "engine/Table.h"
#include "platform/Image.h"

namespace kestrune::images {

inline constexpr int ImageCount = 57;
// The images are the cards the table lays out: one size for both.
inline constexpr int ImageWidth = layout::CardWidth;
inline constexpr int ImageHeight = layout::CardHeight;

// Faces are suit * 13 + rank (suits clubs, diamonds, hearts, spades; ranks
// ace, two to ten, jack, queen, king); the rest stand for places of the table.
inline constexpr int FaceRanks = 13;
inline constexpr int FaceCount = 52;
inline constexpr int EmptyWorkImage = 52;
inline constexpr int EmptyStoreImage = 53;
inline constexpr int ExhaustedImage = 54;
inline constexpr int EmptyAceImage = EmptyPileImage;
inline constexpr int CardBackImage = 56;

// Image `index` for a screen of the given device pixel ratio, in device
// pixels: 71 x 96 logical pixels holding ratio times as many device pixels.
// An index outside the set shows the back.
platform::Image cardImage(int index, double devicePixelRatio);

// Gives the program's windows their icon just after the first frame, where
// the window system takes it from the program rather than from its file.
void showAppIconSoon();

} // namespace kestrune::images
