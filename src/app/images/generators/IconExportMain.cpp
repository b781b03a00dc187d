// SPDX-License-Identifier: MIT
// kestrune-icon-export DIR: writes the icon files the build installs,
// icon-16.png, icon-32.png, icon-48.png, icon.svg and icon.ico, into DIR.
#include "OffscreenApplication.h"
#include "images/AppIcon.h"
#include "images/IconSvg.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

#include <utility>

namespace {

// Renders the program's icon at a few sizes and writes it as separate PNG files, an SVG and one
// ICO that holds the same sizes. main builds each file's bytes in memory and hands them to
// writeFile, stopping at the first failure. The sizes listed here drive both the PNG files and the
// entries of the ICO.
constexpr int Sizes[] = {16, 32, 48};

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an earlier file as it was.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray png(int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    kestrune::images::paintIcon(size).save(&buffer, "PNG");
    return bytes;
}

// Appends the value's bytes low byte first, as the ICO format wants them whatever the build
// machine's order. The type named at the call sets the field's width, which is why callers spell
// it out.
template <typename T> void append(QByteArray& bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A Windows icon holding each size as a PNG, which Windows reads since Vista.
QByteArray ico()
{
    QByteArray header;
    // The file header: a reserved zero, type 1 for an icon, and the number of images.
    append<quint16>(header, 0);
    append<quint16>(header, 1);
    append<quint16>(header, std::size(Sizes));
    QByteArray images;
    // Image data begins after the 6-byte header and one 16-byte entry per size: 6 + 16 * 3 = 54.
    quint32 offset = 6 + 16 * std::size(Sizes);
    for (const int size : Sizes) {
        const QByteArray image = png(size);
        // Width and height have one byte each, enough for sizes up to 255.
        append<quint8>(header, static_cast<quint8>(size));
        append<quint8>(header, static_cast<quint8>(size));
        append<quint8>(header, 0);
        append<quint8>(header, 0);
        // One colour plane, 32 bits a pixel.
        append<quint16>(header, 1);
        append<quint16>(header, 32);
        append<quint32>(header, static_cast<quint32>(image.size()));
        append<quint32>(header, offset);
        // Offsets count from the start of the file, so the images must be joined in the order of
        // their entries.
        offset += static_cast<quint32>(image.size());
        images += image;
    }
    return header + images;
}

} // namespace

int main(int argc, char* argv[])
{
    kestrune::images::OffscreenApplication app(argc, argv);
    QTextStream errors(stderr);
    if (app.arguments().size() != 2) {
        errors << "usage: kestrune-icon-export DIR\n";
        return 2;
    }
    const QDir dir(app.arguments().at(1));
    // Creates the directory if needed; once a step fails, the && skips the rest.
    bool written = dir.mkpath(QStringLiteral("."));
    for (const int size : Sizes)
        written = written && writeFile(dir.filePath(QStringLiteral("icon-%1.png").arg(size)), png(size));
    written = written && writeFile(dir.filePath(QStringLiteral("icon.svg")), kestrune::images::iconSvg());
    written = written && writeFile(dir.filePath(QStringLiteral("icon.ico")), ico());
    if (!written) {
        errors << "kestrune-icon-export: cannot write into " << dir.path() << '\n';
        return 1;
    }
    return 0;
}
