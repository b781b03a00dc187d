// SPDX-License-Identifier: MIT
#include "images/CardImages.h"
#include "images/PackedQImage.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace kestrune::images {
namespace {

// The icon's sizes unpacked when asked for and not kept. The window system
// copies them into a property of each window it is set on, so seven
// pixmaps held for the program's life (360 KB, 256 KB of them the largest)
// would buy nothing; unpacking all seven again costs a fraction of a
// millisecond, once for each window made. Every mode and state shows the
// same picture: it is only ever a window's icon.
class PackedIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const PackedImage* packed = bestFor(size);
        if (!packed)
            return {};
        QImage image = unpackImage(*packed, QImage::Format_ARGB32_Premultiplied);
        if (image.width() > size.width() || image.height() > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const PackedImage* packed = bestFor(size);
        return packed ? QSize(packed->width, packed->height).boundedTo(size) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const PackedImage& packed : packedIconImages())
            sizes.append(QSize(packed.width, packed.height));
        return sizes;
    }

    bool isNull() override { return packedIconImages().empty(); }
    QString key() const override { return QStringLiteral("KestrunePackedIcon"); }
    QIconEngine* clone() const override { return new PackedIconEngine; }

private:
    // The smallest size that fills `size`, or the largest there is.
    static const PackedImage* bestFor(const QSize& size)
    {
        const std::span<const PackedImage> sizes = packedIconImages();
        if (sizes.empty())
            return nullptr;
        const auto fills = std::find_if(sizes.begin(), sizes.end(), [&](const PackedImage& packed) {
            return packed.width >= size.width() && packed.height >= size.height();
        });
        return fills != sizes.end() ? &*fills : &sizes.back();
    }
};

} // namespace

QIcon appIcon()
{
    return QIcon(new PackedIconEngine);
}

} // namespace kestrune::images
