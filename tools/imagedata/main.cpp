// SPDX-License-Identifier: MIT
// kestrune-imagedata OUTPUT.cpp: draws the card set at ratio 1 and the icon
// at its sizes with the program's painters and writes their pixels as
// compressed C++ data, so that the window's first frame need not wait for
// them to be drawn. Refuses to write data that does not unpack to the very
// pixels drawn.
#include "images/AppIcon.h"
#include "images/CardArt.h"
#include "images/CardImages.h"
#include "images/PackedImages.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <span>

namespace {

using kestrune::images::PackedImage;

// The pixels of `image`, row after row without padding.
QByteArray pixelsOf(const QImage& image)
{
    QByteArray pixels;
    const qsizetype rowBytes = qsizetype{image.width()} * 4;
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return pixels;
}

class Writer {
public:
    // Adds one image to the set being written; false if it cannot be packed
    // so as to unpack to exactly its pixels.
    bool add(const QImage& image)
    {
        if (image.depth() != 32)
            return false;
        const QByteArray packed = qCompress(pixelsOf(image), 9);
        const auto* bytes = reinterpret_cast<const unsigned char*>(packed.constData());
        const PackedImage check{image.width(), image.height(),
                                std::span<const unsigned char>(bytes, static_cast<std::size_t>(packed.size()))};
        if (kestrune::images::unpackImage(check, image.format()) != image)
            return false;
        const QByteArray name = "Image" + QByteArray::number(count_++);
        data_ += "constexpr unsigned char " + name + "[] = {";
        for (qsizetype i = 0; i < packed.size(); ++i) {
            if (i % 24 == 0)
                data_ += "\n   ";
            data_ += " " + QByteArray::number(static_cast<unsigned char>(packed.at(i))) + ",";
        }
        data_ += "\n};\n\n";
        entries_ += "    {" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) + ", " +
                    name + "},\n";
        return true;
    }

    // Ends the current set as the table `table`.
    void endSet(const QByteArray& table)
    {
        tables_ += "constexpr PackedImage " + table + "[] = {\n" + entries_ + "};\n\n";
        entries_.clear();
    }

    QByteArray source() const
    {
        return "// SPDX-License-Identifier: MIT\n"
               "// Written by kestrune-imagedata from the program's painters; not to be edited.\n"
               "#include \"images/PackedImages.h\"\n\n"
               "namespace kestrune::images {\n"
               "namespace {\n\n" +
               data_ + tables_ +
               "} // namespace\n\n"
               "std::span<const PackedImage> packedCardImages() { return CardImages; }\n"
               "std::span<const PackedImage> packedIconImages() { return IconImages; }\n\n"
               "} // namespace kestrune::images\n";
    }

private:
    int count_ = 0;
    QByteArray data_;
    QByteArray entries_;
    QByteArray tables_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream errors(stderr);
    if (app.arguments().size() != 2) {
        errors << "usage: kestrune-imagedata OUTPUT.cpp\n";
        return 2;
    }

    Writer writer;
    for (int index = 0; index < kestrune::images::ImageCount; ++index) {
        // The window shows opaque pixmaps in the screen's 32-bit format.
        if (!writer.add(kestrune::images::drawCardImage(index, 1.0).toImage().convertToFormat(QImage::Format_RGB32))) {
            errors << "kestrune-imagedata: card image " << index << " cannot be packed exactly\n";
            return 1;
        }
    }
    writer.endSet("CardImages");
    for (const int size : kestrune::images::IconSizes) {
        if (!writer.add(kestrune::images::paintIcon(size))) {
            errors << "kestrune-imagedata: the icon at " << size << " pixels cannot be packed exactly\n";
            return 1;
        }
    }
    writer.endSet("IconImages");

    const QByteArray source = writer.source();
    QSaveFile file(app.arguments().at(1));
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        errors << "kestrune-imagedata: cannot write " << app.arguments().at(1) << '\n';
        return 1;
    }
    return 0;
}
