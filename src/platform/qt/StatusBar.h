// SPDX-License-Identifier: MIT
#pragma once

#include "platform/StatusBar.h"

#include <QStatusBar>

// Declares a Qt status bar that serves Qt code in QString and the platform interface in UTF-8,
// both reading and writing the same labels.
class QLabel;

namespace kestrune::platform::qt {

// The status bar as a widget: each panel a label.
class StatusBar final : public QStatusBar, public platform::StatusBar {
    Q_OBJECT
    Q_PROPERTY(int firstPanelWidth READ firstPanelWidth WRITE setFirstPanelWidth)

public:
    explicit StatusBar(QWidget* parent = nullptr);

    int firstPanelWidth() const;
    void setFirstPanelWidth(int width);

    void setText(int panel, std::string_view text) override;
    std::string text(int panel) const override;

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    const QLabel* panel(int panel) const;

private:
    // Not owned through these pointers: each label's parent is the bar, which deletes it.
    QLabel* panels_[PanelCount];
};

} // namespace kestrune::platform::qt
