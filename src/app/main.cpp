// SPDX-License-Identifier: MIT
#include "app/MainUnit.h"
#include "images/CardImages.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifndef KESTRUNE_VERSION
#define KESTRUNE_VERSION KESTRUNE_PROJECT_VERSION
#endif

int main(int argc, char** argv)
{
    kestrune::platform::Application application(argc, argv);
    kestrune::platform::Application::setTitle(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
    // Also for the boxes without an owner, which take no icon from the window.
    QGuiApplication::setWindowIcon(kestrune::images::appIcon());
    kestrune::platform::Application::run([] { return std::make_unique<kestrune::TForm1>(); });
    // The program has no failure status, whatever happened above.
    return 0;
}
