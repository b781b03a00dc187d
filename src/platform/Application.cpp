// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include "platform/Form.h"
#include "platform/MessageBoxes.h"

namespace kestrune::platform {

// Holds the Qt application object and carries the program from creating the main form to the end
// of the event loop. terminate() closes the visible windows and quits the loop; run() then
// returns, destroying the form.
Application::Application(int& argc, char** argv)
    : toolkitArgc_(argc > 0 ? 1 : 0), toolkitArgv_{argc > 0 ? argv[0] : nullptr, nullptr},
      qt_(toolkitArgc_, toolkitArgv_.data())
{
}

void Application::setTitle(const QString& title)
{
    // The application name, not the display name: Qt appends a display name
    // to every window title.
    QCoreApplication::setApplicationName(title);
}

QString Application::title()
{
    return QCoreApplication::applicationName();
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
    // Closing a form comes back here through Form::closeEvent. The flag makes that inner call
    // return at once, so the outer one finishes the loop over the windows and quits.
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
