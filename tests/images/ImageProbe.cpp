// SPDX-License-Identifier: MIT
#include "ImageProbe.h"

#include <QList>
#include <QPoint>

namespace kestrune::images::test {

// Measures the ink in a rectangle of an image: a flood fill counts the separate pieces, and a row
// scan finds their vertical extent. Both read every pixel of `area`, so it must lie within the
// image.
int inkBlobs(const QImage& image, const QRect& area)
{
    QList<bool> seen(area.width() * area.height(), false);
    const auto slot = [&area](QPoint p) { return (p.y() - area.top()) * area.width() + (p.x() - area.left()); };
    int blobs = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[slot({x, y})] || !isInk(image.pixel(x, y)))
                continue;
            ++blobs;
            QList<QPoint> open{{x, y}};
            seen[slot({x, y})] = true;
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = p + step;
                    // The bounds test comes first: slot() of a point outside `area` could name a
                    // pixel of another row or run off the list.
                    if (area.contains(next) && !seen[slot(next)] && isInk(image.pixel(next))) {
                        // Marked when added rather than when taken, so no pixel enters `open`
                        // twice.
                        seen[slot(next)] = true;
                        open.append(next);
                    }
                }
            }
        }
    }
    return blobs;
}

int inkHeight(const QImage& image, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    // Blank rows in between count too: ink in rows 3 and 7 alone gives 5.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace kestrune::images::test
