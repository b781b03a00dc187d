// SPDX-License-Identifier: MIT
#include "platform/qt/StatusBar.h"

#include <QLabel>

#include <stdexcept>

namespace kestrune::platform::qt {

// Builds a row of text panels and lets callers read and write them by index. The UTF-8 calls of
// the platform interface convert and pass through the QString ones, so the index check and the
// tooltip are the same for both. An index outside 0 to PanelCount - 1 throws std::out_of_range.
StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    for (int index = 0; index < PanelCount; ++index) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("panel%1").arg(index));
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        // Long hints are cut off at the panel's edge instead of widening it.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        panels_[index] = label;
        // Stretch 1 gives the last panel the width the others leave.
        addWidget(label, index == PanelCount - 1 ? 1 : 0);
    }
    setSizeGripEnabled(true);
}

int StatusBar::firstPanelWidth() const
{
    // setFixedWidth sets minimum and maximum alike, so the minimum is the width last set.
    return panels_[0]->minimumWidth();
}

void StatusBar::setFirstPanelWidth(int width)
{
    panels_[0]->setFixedWidth(width);
    panels_[0]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= PanelCount)
        throw std::out_of_range("status bar has no such panel");
    panels_[panel]->setText(text);
    // A text longer than its panel is cut off there; the pointer shows it whole.
    panels_[panel]->setToolTip(text);
}

void StatusBar::setText(int panel, std::string_view text)
{
    setPanelText(panel, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string StatusBar::text(int panel) const
{
    return panelText(panel).toStdString();
}

QString StatusBar::panelText(int panel) const
{
    // The parameter hides the method of the same name, hence this->.
    return this->panel(panel)->text();
}

const QLabel* StatusBar::panel(int panel) const
{
    if (panel < 0 || panel >= PanelCount)
        throw std::out_of_range("status bar has no such panel");
    return panels_[panel];
}

} // namespace kestrune::platform::qt
