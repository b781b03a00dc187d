// SPDX-License-Identifier: MIT
#include "CardSheet.h"

#include "images/CardImages.h"

#include <QPainter>

#include <cmath>

namespace kestrune::cardsheet {
namespace {

// The table's own spacing: five pixels between neighbours.
constexpr int Margin = 15;
constexpr int Gap = 5;
constexpr int Columns = images::FaceRanks;
constexpr int Rows = 5;

QPoint place(int index)
{
    const int row = index / Columns;
    const int column = index % Columns;
    return {Margin + column * (images::ImageWidth + Gap), Margin + row * (images::ImageHeight + Gap)};
}

} // namespace

QImage paintCardSheet(qreal devicePixelRatio)
{
    const QSize logical(2 * Margin + Columns * images::ImageWidth + (Columns - 1) * Gap,
                        2 * Margin + Rows * images::ImageHeight + (Rows - 1) * Gap);
    QImage sheet(logical * devicePixelRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(devicePixelRatio);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    for (int index = 0; index < images::ImageCount; ++index) {
        // Each card starts on a whole device pixel, as a table drawn at a
        // ratio such as 1.5 places it, so that every image lies on the sheet
        // unresampled and can be cut out exactly.
        const QPoint logicalPlace = place(index);
        const QPointF devicePlace(std::round(logicalPlace.x() * devicePixelRatio),
                                  std::round(logicalPlace.y() * devicePixelRatio));
        painter.drawPixmap(devicePlace / devicePixelRatio, images::paintCardImage(index, devicePixelRatio));
    }
    painter.end();
    return sheet;
}

} // namespace kestrune::cardsheet
