// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

class QLabel;

namespace kestrune::platform {

// A status bar of two text panels: the first of a fixed width at the left,
// the second taking the rest of the bar up to the size grip.
class StatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(int firstPanelWidth READ firstPanelWidth WRITE setFirstPanelWidth)

public:
    static constexpr int PanelCount = 2;

    explicit StatusBar(QWidget* parent = nullptr);

    int firstPanelWidth() const;
    void setFirstPanelWidth(int width);

    // The text stays until the next call for the same panel.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    const QLabel* panel(int panel) const;

private:
    QLabel* panels_[PanelCount];
};

} // namespace kestrune::platform
