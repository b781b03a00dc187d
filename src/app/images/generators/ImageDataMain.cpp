// SPDX-License-Identifier: MIT
// kestrune-imagedata OUTPUT.cpp [RATIO...]: draws the card set at ratio 1
// and at each further device pixel ratio given, and the icon at its sizes,
// with the program's painters and writes them as C++ data, each image its
// colours and its runs of one colour (see PackedImages.h), so that the
// window's first frame need not wait for them to be drawn, and so that a
// build without the painters has every card set it needs. Refuses to write
// data that does not unpack to the very pixels drawn.
#include "OffscreenApplication.h"
#include "images/AppIcon.h"
#include "images/CardArt.h"
#include "images/CardImages.h"
#include "images/PackedQImage.h"

#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QTextStream>

#include <span>
#include <vector>

namespace {

using kestrune::images::PackedImage;

// The longest run one length byte holds.
constexpr int LongestRun = 256;

// An image as its colours and its runs.
struct Runs {
    QList<QRgb> colours;
    QList<unsigned char> bytes;
};

Runs runsOf(const QImage& image)
{
    Runs runs;
    QHash<QRgb, int> indices;
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        pixels.append(QList<QRgb>(row, row + image.width()));
    }
    for (const QRgb pixel : pixels) {
        if (!indices.contains(pixel)) {
            indices.insert(pixel, static_cast<int>(runs.colours.size()));
            runs.colours.append(pixel);
        }
    }
    const bool wide = runs.colours.size() > 256;
    for (qsizetype start = 0; start < pixels.size();) {
        qsizetype end = start + 1;
        while (end < pixels.size() && end - start < LongestRun && pixels[end] == pixels[start])
            ++end;
        const int colour = indices.value(pixels[start]);
        runs.bytes.append(static_cast<unsigned char>(end - start - 1));
        runs.bytes.append(static_cast<unsigned char>(colour & 0xff));
        if (wide)
            runs.bytes.append(static_cast<unsigned char>(colour >> 8));
        start = end;
    }
    return runs;
}

class Writer {
public:
    // Adds one image to the set being written; false if it cannot be packed
    // so as to unpack to exactly its pixels.
    bool add(const QImage& image)
    {
        if (image.depth() != 32)
            return false;
        const Runs runs = runsOf(image);
        if (runs.colours.size() > 0x10000)
            return false;
        const PackedImage check{image.width(), image.height(), runs.colours, runs.bytes};
        if (kestrune::images::unpackImage(check, image.format()) != image)
            return false;
        const QByteArray name = QByteArray::number(count_++);
        data_ += "constexpr std::uint32_t Colours" + name + "[] = {";
        for (qsizetype i = 0; i < runs.colours.size(); ++i)
            data_ += (i % 8 == 0 ? "\n   " : "") + QByteArray(" 0x") + QByteArray::number(runs.colours[i], 16) + ",";
        data_ += "\n};\n\nconstexpr unsigned char Runs" + name + "[] = {";
        for (qsizetype i = 0; i < runs.bytes.size(); ++i)
            data_ += (i % 24 == 0 ? "\n   " : "") + QByteArray(" ") + QByteArray::number(runs.bytes[i]) + ",";
        data_ += "\n};\n\n";
        entries_ += "    {" + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                    ", Colours" + name + ", Runs" + name + "},\n";
        return true;
    }

    // Ends the current set as the table `table`.
    void endSet(const QByteArray& table)
    {
        tables_ += "constexpr PackedImage " + table + "[] = {\n" + entries_ + "};\n\n";
        entries_.clear();
    }

    // Adds the set just ended, of that ratio, to the table of card sets.
    void addCardSet(const QByteArray& table, double ratio)
    {
        cardSets_ += "    {" + QByteArray::number(ratio, 'g', 17) + ", " + table + "},\n";
    }

    QByteArray source() const
    {
        return "// SPDX-License-Identifier: MIT\n"
               "// Written by kestrune-imagedata from the program's painters; not to be edited.\n"
               "#include \"images/PackedImages.h\"\n\n"
               "#include <cstdint>\n\n"
               "namespace kestrune::images {\n"
               "namespace {\n\n" +
               data_ + tables_ + "constexpr PackedCardSet CardSets[] = {\n" + cardSets_ + "};\n\n" +
               "} // namespace\n\n"
               "std::span<const PackedImage> packedCardImages() { return CardImages; }\n"
               "std::span<const PackedImage> packedIconImages() { return IconImages; }\n"
               "std::span<const PackedCardSet> packedCardSets() { return CardSets; }\n\n"
               "} // namespace kestrune::images\n";
    }

private:
    int count_ = 0;
    QByteArray data_;
    QByteArray entries_;
    QByteArray tables_;
    QByteArray cardSets_;
};

} // namespace

int main(int argc, char* argv[])
{
    kestrune::images::OffscreenApplication app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = app.arguments();
    std::vector<double> ratios{1.0};
    for (qsizetype at = 2; at < arguments.size(); ++at) {
        bool number = false;
        const double ratio = arguments[at].toDouble(&number);
        if (!number || ratio <= 1.0 || ratio > 4.0 || ratio <= ratios.back()) {
            errors << "kestrune-imagedata: ratios above 1 in rising order, not " << arguments[at] << '\n';
            return 2;
        }
        ratios.push_back(ratio);
    }
    if (arguments.size() < 2) {
        errors << "usage: kestrune-imagedata OUTPUT.cpp [RATIO...]\n";
        return 2;
    }

    Writer writer;
    for (const double ratio : ratios) {
        for (int index = 0; index < kestrune::images::ImageCount; ++index) {
            // The window shows opaque pixmaps in the screen's 32-bit format.
            const QImage card =
                kestrune::images::drawCardImage(index, ratio).toImage().convertToFormat(QImage::Format_RGB32);
            if (!writer.add(card)) {
                errors << "kestrune-imagedata: card image " << index << " at ratio " << ratio
                       << " cannot be packed exactly\n";
                return 1;
            }
        }
        const QByteArray table = ratio == 1.0 ? QByteArray("CardImages")
                                              : "CardImages" + QByteArray::number(qRound(ratio * 100));
        writer.endSet(table);
        writer.addCardSet(table, ratio);
    }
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
