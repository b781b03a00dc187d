// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Image.h"
#include "platform/ImageList.h"

#include <QImage>
#include <QPixmap>

namespace kestrune::platform::qt {

// A picture's pixels as a Qt image of the 32-bit format they are kept in,
// and back.
QImage toQImage(const Image& image);
Image fromQImage(const QImage& image);

// Image `index` of the list as Qt draws it, painted if it was not yet.
const QPixmap& pixmap(const ImageList& list, int index);

} // namespace kestrune::platform::qt
