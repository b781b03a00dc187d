// SPDX-License-Identifier: MIT
#pragma once

#include "platform/StatusBar.h"

#include <windows.h>

#include <array>

namespace kestrune::platform::win32 {

// The common controls' status bar along the window's bottom edge, with its
// size grip.
class StatusBar final : public platform::StatusBar {
public:
    // firstPanelWidth in pixels at 96 dots per inch.
    StatusBar(HWND window, int firstPanelWidth);
    ~StatusBar();

    void setText(int panel, std::string_view text) override;
    std::string text(int panel) const override;

    HWND handle() const { return bar_; }
    // Takes the system's status-bar font for a density: the bar keeps the
    // font it was made with when the window moves to a monitor of another.
    void adoptDpi(unsigned dpi);
    // After the window's size or density changed.
    void layOut(double devicePixelRatio);
    int height() const;

private:
    HWND bar_;
    int firstPanelWidth_;
    HFONT font_ = nullptr;
    std::array<std::string, PanelCount> texts_;
};

} // namespace kestrune::platform::win32
