// SPDX-License-Identifier: MIT
#include "images/CardImages.h"

#include "images/CardArt.h"
#include "images/PackedImages.h"

namespace kestrune::images {

QPixmap paintCardImage(int index, qreal devicePixelRatio)
{
    // At ratio 1, the most common screen, the images drawn at build time; at
    // any other ratio they are drawn for it, so that they stay sharp.
    const std::span<const PackedImage> packed = packedCardImages();
    if (devicePixelRatio == 1.0 && packed.size() == static_cast<std::size_t>(ImageCount)) {
        const int shown = index >= 0 && index < ImageCount ? index : CardBackImage;
        QPixmap pixmap = QPixmap::fromImage(unpackImage(packed[static_cast<std::size_t>(shown)], QImage::Format_RGB32));
        if (!pixmap.isNull())
            return pixmap;
    }
    return drawCardImage(index, devicePixelRatio);
}

} // namespace kestrune::images
