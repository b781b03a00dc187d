// SPDX-License-Identifier: MIT
#include "app/MainUnit.h"
#include "platform/Application.h"

#ifndef KESTRUNE_VERSION
#define KESTRUNE_VERSION KESTRUNE_PROJECT_VERSION
#endif

int main(int argc, char** argv)
{
    kestrune::platform::Application application(argc, argv);
    kestrune::platform::Application::setTitle("Kestrune");
    kestrune::platform::Application::setVersion(KESTRUNE_VERSION);
    // Wayland desktops match the window to its menu entry and icon by this name.
    kestrune::platform::Application::setDesktopName("io.github.kestrune.Kestrune");
    kestrune::platform::Application::run([] { return std::make_unique<kestrune::TForm1>(); });
    // The program has no failure status, whatever happened above.
    return 0;
}
