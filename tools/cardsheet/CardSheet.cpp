// SPDX-License-Identifier: MIT
#include "CardSheet.h"

#include "images/CardImages.h"

#include <QPainter>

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
    for (int index = 0; index < images::ImageCount; ++index)
        painter.drawPixmap(place(index), images::paintCardImage(index, devicePixelRatio));
    painter.end();
    return sheet;
}

} // namespace kestrune::cardsheet
