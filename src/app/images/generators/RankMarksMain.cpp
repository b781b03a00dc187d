// SPDX-License-Identifier: MIT
// kestrune-rankmarks OUTPUT.cpp: takes the outlines of the cards' rank marks
// from the font and writes them as C++ data, so that the program draws them
// without loading a font at start-up. Refuses to write data that would not
// give back the font's paths exactly.
#include "FontMarks.h"
#include "OffscreenApplication.h"

#include "images/MarkOutline.h"

#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

using kestrune::images::OutlineElement;

// Flattens a path into plain elements that can be written as data. A curve takes three of them in
// a row, the curve element and two data elements, so their order must be kept.
std::vector<OutlineElement> elementsOf(const QPainterPath& path)
{
    std::vector<OutlineElement> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        elements.push_back({element.type, element.x, element.y});
    }
    return elements;
}

// The same path to the last bit: what the data gives is what the font gave.
bool sameElements(const QPainterPath& a, const QPainterPath& b)
{
    // The fill rule counts too: the same points under another rule can fill different areas.
    if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        // Compared without tolerance on purpose, since a rounded coordinate has to count as a
        // difference.
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

// Hexadecimal floating point, which the compiler reads back bit for bit.
QByteArray exact(qreal value)
{
    // Ample for a double in this notation, which needs a sign, at most 13 hexadecimal digits after
    // the point and a short exponent.
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The names are those of the constants that main writes at the top of the generated source; the
// two have to change together.
const char* typeName(QPainterPath::ElementType type)
{
    switch (type) {
    case QPainterPath::MoveToElement: return "Move";
    case QPainterPath::LineToElement: return "Line";
    case QPainterPath::CurveToElement: return "Curve";
    case QPainterPath::CurveToDataElement: return "Data";
    }
    // Reached only by a value outside the four enumerators.
    return "Data";
}

} // namespace

// Builds the whole source in memory and opens the output only when every mark has passed its
// check, so a refused outline leaves an existing file untouched. Returns 2 for wrong usage and 1
// for a mark or file that cannot be written.
int main(int argc, char* argv[])
{
    // Must exist before fontMarks is called, because Qt's fonts need the application object.
    kestrune::images::OffscreenApplication app(argc, argv);
    QTextStream errors(stderr);
    if (app.arguments().size() != 2) {
        errors << "usage: kestrune-rankmarks OUTPUT.cpp\n";
        return 2;
    }

    QByteArray source;
    source += "// SPDX-License-Identifier: MIT\n"
              "// Written by kestrune-rankmarks from the font's outlines; not to be edited.\n"
              "#include \"images/MarkOutline.h\"\n\n"
              "namespace kestrune::images {\n"
              "namespace {\n\n"
              "constexpr auto Move = QPainterPath::MoveToElement;\n"
              "constexpr auto Line = QPainterPath::LineToElement;\n"
              "constexpr auto Curve = QPainterPath::CurveToElement;\n"
              "constexpr auto Data = QPainterPath::CurveToDataElement;\n";
    // Collected apart from the source, since its rows name the element arrays and have to follow
    // their definitions.
    QByteArray table = "constexpr MarkOutline Marks[RankCount] = {\n";
    const auto marks = kestrune::rankmarks::fontMarks();
    for (std::size_t rank = 0; rank < marks.size(); ++rank) {
        const std::vector<OutlineElement> elements = elementsOf(marks[rank].path);
        // Rebuilds the path with outlinePath and compares it with the font's own. A mark without
        // elements is refused as well, because it would draw nothing and leave an array with no
        // entries.
        if (elements.empty() || !sameElements(kestrune::images::outlinePath(elements), marks[rank].path)) {
            errors << "kestrune-rankmarks: the outline of mark " << rank << " cannot be written exactly\n";
            return 1;
        }
        // The array's name, Mark0 for the ace to Mark12 for the king, is used both for its
        // definition and in its table row.
        const QByteArray name = "Mark" + QByteArray::number(rank);
        source += "\n// \"" + QByteArray(kestrune::images::RankMarkTexts[rank].data(),
                                         static_cast<qsizetype>(kestrune::images::RankMarkTexts[rank].size())) +
                  "\"\nconstexpr OutlineElement " + name + "[] = {\n";
        for (const OutlineElement& element : elements)
            source += "    {" + QByteArray(typeName(element.type)) + ", " + exact(element.x) + ", " + exact(element.y) +
                      "},\n";
        source += "};\n";
        // The width is written in the same exact form as the points, in units of the capitals'
        // height.
        table += "    {" + name + ", " + exact(marks[rank].width) + "},\n";
    }
    // Closes the table and adds the lookup, which clamps its rank, so the generated function stays
    // inside the thirteen rows.
    source += "\n" + table + "};\n\n} // namespace\n\n"
              "MarkOutline rankMarkOutline(int rank)\n{\n"
              "    return Marks[qBound(0, rank, RankCount - 1)];\n}\n\n"
              "} // namespace kestrune::images\n";

    QSaveFile file(app.arguments().at(1));
    // A short write counts as failure, and without the commit QSaveFile discards what was written.
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.commit()) {
        errors << "kestrune-rankmarks: cannot write " << app.arguments().at(1) << '\n';
        return 1;
    }
    return 0;
}
