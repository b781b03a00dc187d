// SPDX-License-Identifier: MIT
#include "images/PackedImages.h"

#include <QByteArray>

#include <cstring>

namespace kestrune::images {

QImage unpackImage(const PackedImage& packed, QImage::Format format)
{
    const QByteArray pixels =
        qUncompress(packed.bytes.data(), static_cast<qsizetype>(packed.bytes.size()));
    const qsizetype rowBytes = qsizetype{packed.width} * 4;
    if (pixels.size() != rowBytes * packed.height)
        return {};
    QImage image(packed.width, packed.height, format);
    for (int y = 0; y < packed.height; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * rowBytes, static_cast<std::size_t>(rowBytes));
    return image;
}

} // namespace kestrune::images
