// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QWidget>

#include <array>

namespace kestrune::platform {

struct Application::Toolkit {
    Toolkit(int argc, char** argv) : argc_(argc > 0 ? 1 : 0), argv_{argc > 0 ? argv[0] : nullptr, nullptr} {}

    // Qt keeps references to both for the whole run, so they live here,
    // declared before the application object that uses them.
    int argc_;
    std::array<char*, 2> argv_;
    QApplication qt_{argc_, argv_.data()};
};

Application::Application(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>(argc, argv)) {}

Application::~Application() = default;

void Application::setTitle(std::string_view title)
{
    // The application name, not the display name: Qt appends a display name
    // to every window title.
    QCoreApplication::setApplicationName(qt::toQString(title));
}

std::string Application::title()
{
    return QCoreApplication::applicationName().toStdString();
}

void Application::setVersion(std::string_view version)
{
    QCoreApplication::setApplicationVersion(qt::toQString(version));
}

void Application::setDesktopName(std::string_view name)
{
    QGuiApplication::setDesktopFileName(qt::toQString(name));
}

int Application::run(const std::function<std::unique_ptr<Form>()>& createMainForm)
{
    std::unique_ptr<Form> mainForm;
    try {
        mainForm = createMainForm();
        mainForm->present();
        QApplication::exec();
    } catch (...) {
        showException(std::current_exception());
    }
    return 0;
}

void Application::terminate()
{
    static bool terminating = false;
    if (terminating)
        return;
    terminating = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
    terminating = false;
}

} // namespace kestrune::platform
