// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace kestrune::platform {

class Form;

// The running program: its title and its event loop.
class Application {
public:
    // The toolkit sees only the program's name: the program takes no
    // arguments, so the toolkit's own options (-reverse, -platform,
    // -geometry, -style...) must not change the window either. The
    // toolkit's environment variables still apply.
    Application(int& argc, char** argv);

    // The caption of every message box and of the error box. It is not
    // appended to window titles.
    static void setTitle(const QString& title);
    static QString title();

    // Creates the main form, shows it and runs the event loop until
    // terminate() or until the main form is closed. An exception escaping
    // the creation is shown in the error box. The result is always 0: the
    // program has no failure status.
    static int run(const std::function<std::unique_ptr<Form>()>& createMainForm);

    // Ends the event loop once the current event is done, closing every
    // window of the program, boxes without an owner included.
    static void terminate();

private:
    // Qt keeps references to both for the whole run, so they live here,
    // declared before the application object that uses them.
    int toolkitArgc_;
    std::array<char*, 2> toolkitArgv_;
    QApplication qt_;
};

} // namespace kestrune::platform
