// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>

namespace kestrune::platform {

class Form;

// The running program: its title and its event loop.
class Application {
public:
    // argc must outlive the application, as Qt keeps a reference to it.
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
    QApplication qt_;
};

} // namespace kestrune::platform
