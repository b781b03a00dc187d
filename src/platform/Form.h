// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dispatch.h"

#include <functional>
#include <memory>
#include <string_view>

namespace kestrune::platform {

class DrawingSurface;
class FormWindow;
class StatusBar;

// Where a form's components and settings are described: the compiled
// Designer file with Qt, the resources of that name on Windows.
struct FormDescription {
    const char* name;
    void (*build)(FormWindow& window);
};

// A program's window, built from its form description, which gives its
// components and these settings: its size, its caption, a title bar without
// a maximise button (the frame still resizable), centred on the desktop when
// first shown. Components are found by their names in the description.
class Form {
public:
    explicit Form(const FormDescription& description);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs the handler whenever the menu item of that name is chosen.
    void onClick(std::string_view item, std::function<void()> handler);
    // Throw std::out_of_range where the description has no such component.
    DrawingSurface& surface(std::string_view name);
    StatusBar& statusBar(std::string_view name);

    // Device pixels per logical pixel on the window's screen.
    double devicePixelRatio() const;

    // Shows the window, centred with its frame when the description asks
    // for it.
    void present();

    // The toolkit's window, for the toolkit's code and its tests.
    FormWindow& window() const { return *window_; }

private:
    std::unique_ptr<FormWindow> window_;
};

} // namespace kestrune::platform
