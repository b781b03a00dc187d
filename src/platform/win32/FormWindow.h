// SPDX-License-Identifier: MIT
#pragma once

#include "platform/win32/DrawingSurface.h"
#include "platform/win32/FormSettings.h"
#include "platform/win32/StatusBar.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrune::platform {

// A form's top-level window on Windows, built from the form's resources:
// its menu, the names of the menu's items, its settings (FormSettings), a
// drawing surface above a status bar. Sized and scaled for the dots per
// inch of its monitor, again whenever they change.
class FormWindow final {
public:
    explicit FormWindow(std::string_view formName);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    double devicePixelRatio() const { return ratio_; }

    void onClick(std::string_view item, std::function<void()> handler);
    win32::DrawingSurface* surface(std::string_view name);
    win32::StatusBar* statusBar(std::string_view name);

    void present();

    // The ratio the table is drawn at for a density: Windows offers its
    // densities in quarter steps, and the card images are drawn for those.
    static double ratioForDpi(unsigned dpi);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void readMenuNames(HMENU menu);
    void layOut();
    void adoptDpi(unsigned dpi);
    void release(MouseButton button, LPARAM point);

    win32::FormSettings settings_;
    HWND window_ = nullptr;
    double ratio_ = 1.0;
    std::string surfaceName_;
    std::string statusBarName_;
    std::unique_ptr<win32::DrawingSurface> surface_;
    std::unique_ptr<win32::StatusBar> statusBar_;
    // Menu items by their identifiers.
    std::map<UINT, std::string> itemNames_;
    std::map<std::string, std::function<void()>, std::less<>> clickHandlers_;
};

} // namespace kestrune::platform
