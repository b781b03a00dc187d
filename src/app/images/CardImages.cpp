// SPDX-License-Identifier: MIT
#include "images/CardImages.h"

#include "images/CardArt.h"
#include "images/PackedQImage.h"
#include "platform/qt/ImageList.h"

#include <QGuiApplication>
#include <QTimer>

namespace kestrune::images {
namespace {

const PackedImage* packedAtRatioOne(int index)
{
    const std::span<const PackedImage> packed = packedCardImages();
    if (packed.size() != static_cast<std::size_t>(ImageCount))
        return nullptr;
    return &packed[static_cast<std::size_t>(index >= 0 && index < ImageCount ? index : CardBackImage)];
}

} // namespace

QPixmap paintCardImage(int index, qreal devicePixelRatio)
{
    // At ratio 1, the most common screen, the images drawn at build time; at
    // any other ratio they are drawn for it, so that they stay sharp.
    if (const PackedImage* packed = devicePixelRatio == 1.0 ? packedAtRatioOne(index) : nullptr) {
        QPixmap pixmap = QPixmap::fromImage(unpackImage(*packed, QImage::Format_RGB32));
        if (!pixmap.isNull())
            return pixmap;
    }
    return drawCardImage(index, devicePixelRatio);
}

platform::Image cardImage(int index, double devicePixelRatio)
{
    if (const PackedImage* packed = devicePixelRatio == 1.0 ? packedAtRatioOne(index) : nullptr) {
        platform::Image image = unpackImage(*packed);
        if (!image.isNull())
            return image;
    }
    return platform::qt::fromQImage(drawCardImage(index, devicePixelRatio).toImage());
}

void showAppIconSoon()
{
    // The first frame need not wait for the icon's seven sizes: the window
    // manager gets them just after it, before any box can open. Set for the
    // application, so that the boxes without an owner have it too.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QGuiApplication::setWindowIcon(appIcon()); });
}

} // namespace kestrune::images
