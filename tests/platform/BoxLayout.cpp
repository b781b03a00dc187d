// SPDX-License-Identifier: MIT
#include "BoxLayout.h"

#include <QLabel>
#include <QTextLayout>

namespace kestrune::test {

// Finds how a box's text wraps by laying out each of its lines again, with the font and inner
// width of the box's own text label. The label is looked up by its object name inside the box.
std::vector<int> laidOutLines(const QMessageBox& box)
{
    const auto* label = box.findChild<const QLabel*>(QStringLiteral("qt_msgbox_label"));
    // Without the label the result is empty, while even an empty text gives one entry.
    if (!label)
        return {};
    const int width = label->contentsRect().width();
    std::vector<int> counts;
    for (const QString& line : box.text().split(QLatin1Char('\n'))) {
        // Laid out as a word-wrapping label lays out plain text.
        QTextLayout layout(line, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine each = layout.createLine(); each.isValid(); each = layout.createLine()) {
            // The width decides where this line breaks, so it must be set before the next
            // createLine.
            each.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        counts.push_back(count);
    }
    return counts;
}

} // namespace kestrune::test
