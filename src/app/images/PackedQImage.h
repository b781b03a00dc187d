// SPDX-License-Identifier: MIT
#pragma once

#include "images/PackedImages.h"

#include <QImage>

namespace kestrune::images {

// The image with its pixels in `format`, the 32-bit format it was drawn in.
// A null image if the runs do not cover it exactly or name a colour it does
// not have.
QImage unpackImage(const PackedImage& packed, QImage::Format format);

} // namespace kestrune::images
