// SPDX-License-Identifier: MIT
#pragma once

#include "images/CardImages.h"

#include <QImage>
#include <QRect>

namespace kestrune::images::test {

inline QImage rendered(int index, qreal ratio = 1.0)
{
    return paintCardImage(index, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QColor pixelAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Anything drawn on a face: far enough from its white paper.
inline bool isInk(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 200; }

// Ink pieces inside `area`, counted as four-connected regions.
int inkBlobs(const QImage& image, const QRect& area);

// Rows of `area` that hold ink, from the first to the last.
int inkHeight(const QImage& image, const QRect& area);

} // namespace kestrune::images::test
