// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The caption of every message box and of the error box. It is not
    // appended to window titles.
    static void setTitle(std::string_view title);
    static std::string title();
    static void setVersion(std::string_view version);
    // The name the desktop matches the window to its menu entry and icon by,
    // where the window system asks for one.
    static void setDesktopName(std::string_view name);

    // Creates the main form, shows it and runs the event loop until
    // terminate() or until the main form is closed. An exception escaping
    // the creation is shown in the error box. The result is always 0: the
    // program has no failure status.
    static int run(const std::function<std::unique_ptr<Form>()>& createMainForm);

    // Ends the event loop once the current event is done, closing every
    // window of the program, boxes without an owner included.
    static void terminate();

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};

} // namespace kestrune::platform
