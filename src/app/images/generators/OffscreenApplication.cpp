// SPDX-License-Identifier: MIT
#include "OffscreenApplication.h"

namespace kestrune::images {
namespace {

// Before the application object: Qt picks its platform as it is made.
int& offscreenUnlessTold(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv) : QGuiApplication(offscreenUnlessTold(argc), argv) {}

} // namespace kestrune::images
