// SPDX-License-Identifier: MIT
#include "images/CardImages.h"
#include "images/PackedImages.h"

namespace kestrune::images {

QIcon appIcon()
{
    QIcon icon;
    for (const PackedImage& packed : packedIconImages())
        icon.addPixmap(QPixmap::fromImage(unpackImage(packed, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

} // namespace kestrune::images
