// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/MessageBoxes.h"

#include <windows.h>

namespace kestrune::platform {
namespace {

std::string& applicationTitle()
{
    static std::string title;
    return title;
}

} // namespace

struct Application::Toolkit {};

// The command line is not read: the program takes no arguments.
Application::Application(int&, char**) {}

Application::~Application() = default;

void Application::setTitle(std::string_view title)
{
    applicationTitle() = std::string(title);
}

std::string Application::title()
{
    return applicationTitle();
}

// The version is the executable's version record; Windows matches windows to
// their shortcuts by the executable.
void Application::setVersion(std::string_view) {}
void Application::setDesktopName(std::string_view) {}

int Application::run(const std::function<std::unique_ptr<Form>()>& createMainForm)
{
    std::unique_ptr<Form> mainForm;
    try {
        mainForm = createMainForm();
        mainForm->present();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    } catch (...) {
        showException(std::current_exception());
    }
    return 0;
}

void Application::terminate()
{
    // Every box's own message loop ends on the quit message too and passes
    // it on, so the boxes without an owner close with the program.
    PostQuitMessage(0);
}

} // namespace kestrune::platform
