// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/qt/DrawingSurface.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/Text.h"

#include <stdexcept>
#include <string>

namespace kestrune::platform {
namespace {

// Builds a form's window from its description and finds its parts by name. The constructor runs
// the build function on a new window and then sizes it; later calls search that window's children
// by object name and type together. A name that exists on a part of another type therefore throws
// std::out_of_range, just as an unknown name does.
template <class Component>
Component& component(FormWindow& window, std::string_view name)
{
    if (auto* found = window.findChild<Component*>(qt::toQString(name)))
        return *found;
    throw std::out_of_range("the form has no component " + std::string(name));
}

} // namespace

Form::Form(const FormDescription& description) : window_(std::make_unique<FormWindow>())
{
    if (description.build)
        description.build(*window_);
    // Comes after the build, which can set the client size and add the menu bar whose height is
    // counted in.
    window_->applyClientSize();
}

Form::~Form() = default;

void Form::onClick(std::string_view item, std::function<void()> handler)
{
    window_->onClick(&component<QAction>(*window_, item), std::move(handler));
}

DrawingSurface& Form::surface(std::string_view name)
{
    return component<qt::DrawingSurface>(*window_, name);
}

StatusBar& Form::statusBar(std::string_view name)
{
    return component<qt::StatusBar>(*window_, name);
}

double Form::devicePixelRatio() const
{
    return window_->devicePixelRatioF();
}

void Form::present()
{
    window_->present();
}

} // namespace kestrune::platform
