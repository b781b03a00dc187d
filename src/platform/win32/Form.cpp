// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/win32/FormWindow.h"

#include <stdexcept>
#include <string>

namespace kestrune::platform {

// Passes the platform form's calls to a FormWindow it owns. The window is complete before the
// description's build runs, so build can already look up its parts. Where the window answers null
// for an unknown name, surface and statusBar throw std::out_of_range instead.
Form::Form(const FormDescription& description) : window_(std::make_unique<FormWindow>(description.name))
{
    if (description.build)
        description.build(*window_);
}

// Defaulted here, where FormWindow is complete, as unique_ptr needs to delete it.
Form::~Form() = default;

void Form::onClick(std::string_view item, std::function<void()> handler)
{
    window_->onClick(item, std::move(handler));
}

DrawingSurface& Form::surface(std::string_view name)
{
    if (auto* found = window_->surface(name))
        return *found;
    throw std::out_of_range("the form has no drawing surface " + std::string(name));
}

StatusBar& Form::statusBar(std::string_view name)
{
    if (auto* found = window_->statusBar(name))
        return *found;
    throw std::out_of_range("the form has no status bar " + std::string(name));
}

double Form::devicePixelRatio() const
{
    return window_->devicePixelRatio();
}

void Form::present()
{
    window_->present();
}

} // namespace kestrune::platform
