// SPDX-License-Identifier: MIT
#include "platform/win32/StatusBar.h"

#include "platform/win32/Text.h"

#include <commctrl.h>

#include <cmath>
#include <stdexcept>

namespace kestrune::platform::win32 {
namespace {

// Drives a Windows status bar control and keeps its own copy of each panel's text. Panel numbers
// are checked before they index the copies, and a wrong one throws std::out_of_range. After a
// density change the owner calls adoptDpi for the font and layOut for position and panel widths;
// layOut is also needed after a resize.
void checkPanel(int panel)
{
    if (panel < 0 || panel >= StatusBar::PanelCount)
        throw std::out_of_range("status bar has no such panel");
}

} // namespace

StatusBar::StatusBar(HWND window, int firstPanelWidth)
    : bar_(CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, window,
                           nullptr, GetModuleHandleW(nullptr), nullptr)),
      firstPanelWidth_(firstPanelWidth)
{
}

StatusBar::~StatusBar()
{
    // The font is null until adoptDpi has succeeded once, and then there is nothing to release.
    if (!font_)
        return;
    // A bar that outlives this object must not draw with a deleted font.
    if (IsWindow(bar_))
        SendMessageW(bar_, WM_SETFONT, 0, FALSE);
    DeleteObject(font_);
}

void StatusBar::adoptDpi(unsigned dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // On failure here or below, the bar keeps the font it has.
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
        return;
    HFONT font = CreateFontIndirectW(&metrics.lfStatusFont);
    if (!font)
        return;
    // The bar takes the new font before the old one is deleted, so it does not draw with a dead
    // handle in between.
    SendMessageW(bar_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_)
        DeleteObject(font_);
    font_ = font;
}

void StatusBar::setText(int panel, std::string_view text)
{
    checkPanel(panel);
    // text() answers from this copy and does not ask the control.
    texts_[static_cast<std::size_t>(panel)] = std::string(text);
    const std::wstring wide = toWide(text);
    SendMessageW(bar_, SB_SETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string StatusBar::text(int panel) const
{
    checkPanel(panel);
    return texts_[static_cast<std::size_t>(panel)];
}

void StatusBar::layOut(double devicePixelRatio)
{
    // The bar places itself along the bottom edge when told of a new size.
    SendMessageW(bar_, WM_SIZE, 0, 0);
    // These are right edges in device pixels: a first panel of 300 at ratio 1.25 ends at 375. The
    // -1 stretches the last panel to the bar's end.
    const int edges[PanelCount] = {static_cast<int>(std::lround(firstPanelWidth_ * devicePixelRatio)), -1};
    SendMessageW(bar_, SB_SETPARTS, PanelCount, reinterpret_cast<LPARAM>(edges));
}

int StatusBar::height() const
{
    // The rectangle starts zeroed, so a failed query gives a height of 0.
    RECT bar{};
    GetWindowRect(bar_, &bar);
    return bar.bottom - bar.top;
}

} // namespace kestrune::platform::win32
