// SPDX-License-Identifier: MIT
#include "images/IconSvg.h"

#include "images/AppIcon.h"

#include <QString>
#include <QTextStream>

namespace kestrune::images {
namespace {

// The size the shapes are laid out for; the SVG scales from it.
constexpr int DesignSize = 48;

// Three decimals with the trailing zeros cut: 12.500 becomes 12.5 and 3.000 becomes 3. The fixed
// format always has a point, which stops the loop before it eats the zeros of 100. A tiny negative
// value ends as -0 and is written as 0.
QString coordinate(qreal value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString point(const QPainterPath::Element& element)
{
    return coordinate(element.x) + u' ' + coordinate(element.y);
}

// Path data; a subpath that returns to its start is closed, so that its
// outline joins cleanly there.
QString pathData(const QPainterPath& path)
{
    QString data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (!data.isEmpty())
                data += u' ';
            data += u'M' + point(element);
            start = element;
            break;
        case QPainterPath::LineToElement:
            data += QLatin1String(" L") + point(element);
            break;
        case QPainterPath::CurveToElement:
            // A curve takes three elements, this one and the two data elements after it, so the
            // index skips both. That makes `last` below the curve's end point and not its first
            // control point.
            data += QLatin1String(" C") + point(element) + u' ' + point(path.elementAt(i + 1)) + u' ' + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        const QPainterPath::Element last = path.elementAt(i);
        // A subpath ends at the path's end or before the next move. M0 0 L4 0 L4 4 L0 0 gets a Z,
        // while a move with nothing after it does not.
        const bool closing = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (closing && element.type != QPainterPath::MoveToElement && QPointF(last) == start)
            data += QLatin1String(" Z");
    }
    return data;
}

QString colour(const QColor& colour) { return colour.isValid() ? colour.name() : QStringLiteral("none"); }

} // namespace

QByteArray iconSvg()
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << DesignSize << "\" height=\"" << DesignSize
        << "\" viewBox=\"0 0 " << DesignSize << ' ' << DesignSize << "\">\n";
    for (const IconShape& shape : iconShapes(DesignSize)) {
        out << "  <path d=\"" << pathData(shape.path) << "\" fill=\"" << colour(shape.fill) << '"';
        // SVG fills by the nonzero rule unless told otherwise, so an odd-even path has to say so
        // or its holes would be filled in.
        if (shape.path.fillRule() == Qt::OddEvenFill)
            out << " fill-rule=\"evenodd\"";
        if (shape.stroke.isValid())
            out << " stroke=\"" << colour(shape.stroke) << "\" stroke-width=\"" << coordinate(shape.strokeWidth)
                << "\" stroke-linejoin=\"miter\"";
        out << "/>\n";
    }
    out << "</svg>\n";
    // The stream buffers its text, so it must be flushed before the string is read.
    out.flush();
    return svg.toUtf8();
}

} // namespace kestrune::images
